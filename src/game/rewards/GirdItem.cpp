/*
 * Draws a nine-grid box as a cover with a prize picture beneath and stores the box's state under a
 * key made from its id. Nothing here reads that key back, so the caller has to fill in state, and
 * the picture's type, before calling InitItem.
 */
#include "game/rewards/GirdItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "game/rewards/GirdPanel.h"
#include "game/rewards/ShownPanel.h"
#include "game/progress/GrantLedger.h"

namespace game {

std::string girdBoxKey(std::int32_t id) { return "GirdBox" + std::to_string(id); }

void GirdItem::fields(engine::FieldSet<GirdItem>& f) {
    f.field("id", &GirdItem::id).field("box", &GirdItem::box);
}

// This also writes state to the store: called with state still 0, it would overwrite a stored 1
// and close an opened box.
void GirdItem::InitItem() { UpdateState(state); }

void GirdItem::UpdateState(std::int32_t newState) {
    state = newState;
    grantInt(girdBoxKey(id), state);
    if ((state == 0 || state == 1) && box) box->setActive(state == 0);
}

void GirdImg::fields(engine::FieldSet<GirdImg>& f) { f.field("id", &GirdImg::id); }

void GirdImg::InitItem() {
    reward = getComponent<engine::Image>();
    // Without a shown GirdPanel or an Image, the sprite stays as it was.
    if (GirdPanel* panel = shownPanel<GirdPanel>(); panel && reward)
        reward->sprite = panel->GetImg(type);
    // Starts at zero even for an opened box, whose picture then grows in over one second on each
    // InitItem.
    transform().setLocalScale({0, 0, 0});
    if (state == 1) ShowImg();
}

void GirdImg::ShowImg() {
    engine::Ref<GirdImg> self = this;
    // Runs a second later, when the component or its image may be gone, hence both tests.
    engine::Tweens::scale(transform(), 1.0f, 1.0f).unscaled().onComplete([self] {
        if (self && self->reward) self->reward->setNativeSize();
    });
}

ENGINE_REGISTER_COMPONENT(GirdItem);
ENGINE_REGISTER_COMPONENT(GirdImg);

}  // namespace game
