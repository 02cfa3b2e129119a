/*
 * Registers the gun component and binds its data to asset field names; state is among them, though
 * the shop overwrites it from the store whenever it shows the gun.
 */
#include "game/ui/GunsItem.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GunsItem);

void GunsItem::fields(engine::FieldSet<GunsItem>& f) {
    f.field("id", &GunsItem::id)
        .field("name", &GunsItem::name)
        .field("nameCh", &GunsItem::nameCh)
        .field("price", &GunsItem::price)
        .field("state", &GunsItem::state)
        .field("Damage", &GunsItem::Damage)
        .field("Accuracy", &GunsItem::Accuracy)
        .field("FireRate", &GunsItem::FireRate)
        .field("Portablity", &GunsItem::Portablity)
        .field("Bullets", &GunsItem::Bullets);
}

}  // namespace game
