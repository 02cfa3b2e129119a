/*
 * Unlocks skins for watched videos, using UnlockPanel as the question in between. UnLock notes the
 * skin in tempId and opens the offer, the offer's button comes back to UnLockSkin, and the video's
 * reward writes the state and refreshes the shop if it is still open. Use puts an unlocked skin on
 * through the same stored states.
 */
#include "game/ui/UnlockSkinShopPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/audio/ButtonClicks.h"
#include "game/host/AdShow.h"
#include "game/ui/RewardVideo.h"
#include "game/ui/UIManagerK.h"
#include "game/ui/UnlockPanel.h"
#include "game/progress/GrantLedger.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UnlockSkinShopPanel);

void UnlockSkinShopPanel::fields(engine::FieldSet<UnlockSkinShopPanel>& f) {
    f.inherit<BasePanel>()
        .field("CloseBtn", &UnlockSkinShopPanel::CloseBtn)
        .field("skinItems", &UnlockSkinShopPanel::skinItems)
        .field("SaveSkinName", &UnlockSkinShopPanel::SaveSkinName)
        .field("SaveCurrentSkinName", &UnlockSkinShopPanel::SaveCurrentSkinName)
        .field("tempId", &UnlockSkinShopPanel::tempId);
}

void UnlockSkinShopPanel::Init() {
    GrantLedger::Cause cause("UnlockSkinShopPanel.Init");
    bindClick(*this, CloseBtn.get(), [] { UIManagerK::Instance().HidePanel<UnlockSkinShopPanel>(); });
    wardrobe().giveFirstSkin();
    RefItem();
}

void UnlockSkinShopPanel::RefItem() { showStates(wardrobe(), skinItems); }

void UnlockSkinShopPanel::UnLock(std::int32_t id) {
    // The offer's callback takes no argument, so the choice waits here until UnLockSkin reads it;
    // another UnLock before that replaces it.
    tempId = id;
    UnlockPanel* offer = UIManagerK::Instance().ShowPanel<UnlockPanel>();
    if (!offer) return;
    // The offer's own button would unlock the levels; from here it unlocks the skin.
    engine::Ref<UnlockSkinShopPanel> self = this;
    // Set after ShowPanel, because the texts to replace belong to the live panel that it returns.
    offer->offerInstead(
        [self] {
            if (self) self->UnLockSkin();
        },
        {"解锁皮肤", "Unlock Skin"}, {"观看一段视频，免费获得这款皮肤", "Watch a video to get this skin free"});
}

void UnlockSkinShopPanel::UnLockSkin() {
    // tempId is read before the video is requested and the skin's id is copied into the grant, so
    // a later choice cannot change which skin this video pays for.
    const UnlockSkinItem* item = entryAt(skinItems, tempId, "UnlockSkinShopPanel");
    if (!item) return;
    // The grant holds copies: the answer may come when this shop is gone.
    requestRewardVideo(
        "unlockSkin",
        [wardrobe = wardrobe(), skin = item->id] {
            // Made inside the callback, as one made in UnLockSkin would end with that call.
            GrantLedger::Cause cause("UnlockSkinShopPanel.UnLockSkin");
            // A skin already in use keeps its state 2.
            wardrobe.own(skin);
            UIManagerK& ui = UIManagerK::Instance();
            // GetPanel alone would build a closed shop again, hidden, just to refresh it.
            if (ui.isRegistered(UIManagerK::panelName(typeid(UnlockSkinShopPanel))))
                if (auto* shop = ui.GetPanel<UnlockSkinShopPanel>()) shop->RefItem();
            ui.HidePanel<UnlockPanel>();
            AdShow::AdAlert("恭喜成功获得新皮肤!", "Congratulations on successfully obtaining a new skin!");
        },
        {"领取皮肤失败!", "Failed to claim skin!"});
}

void UnlockSkinShopPanel::Use(std::int32_t id) {
    GrantLedger::Cause cause("UnlockSkinShopPanel.Use");
    const UnlockSkinItem* item = entryAt(skinItems, id, "UnlockSkinShopPanel");
    if (!item) return;
    // All the shop's ids are passed so that the skin worn until now goes back to owned; for a
    // locked skin nothing is written.
    if (!wardrobe().wear(idsOf(skinItems), item->id))
        engine::Log::warning("UnlockSkinShopPanel: skin " + std::to_string(item->id) + " is not unlocked; it stays off");
    RefItem();
}

void UnlockSkinShopPanel::ShowPanel() {
    PanelFadeIn();
    AdShow::AdCom();
}

void UnlockSkinShopPanel::HidePanel(Callback cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

}  // namespace game
