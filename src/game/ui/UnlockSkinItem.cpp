#include "game/ui/UnlockSkinItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/audio/ButtonClicks.h"
#include "game/ui/SkinWardrobe.h"
#include "game/ui/UIManagerK.h"
#include "game/ui/UnlockSkinShopPanel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UnlockSkinItem);

void UnlockSkinItem::fields(engine::FieldSet<UnlockSkinItem>& f) {
    f.field("id", &UnlockSkinItem::id)
        .field("state", &UnlockSkinItem::state)
        .field("unlockBtn", &UnlockSkinItem::unlockBtn)
        .field("unlockedBtn", &UnlockSkinItem::unlockedBtn);
}

void UnlockSkinItem::UpdateState(std::int32_t newState) {
    state = newState;
    // The skin in use (2, the given first one among them) is unlocked too:
    // offering it for a video again would be a lie.
    if (state < SkinWardrobe::kNotOwned || state > SkinWardrobe::kInUse) return;
    const bool locked = state == SkinWardrobe::kNotOwned;
    if (unlockBtn) unlockBtn->gameObject().setActive(locked);
    if (unlockedBtn) unlockedBtn->gameObject().setActive(!locked);
}

void UnlockSkinItem::start() {
    const std::int32_t skin = id;
    bindClick(*this, unlockBtn.get(), [skin] {
        if (auto* shop = UIManagerK::Instance().GetPanel<UnlockSkinShopPanel>()) shop->UnLock(skin);
    });
}

}  // namespace game
