/*
 * Runs a grid of nine prize boxes whose open state is kept in the key-value store. Init reads the
 * stored marks and cuts dwIds down to the boxes still closed, and draws on the panel pick from
 * that list. Free draws and video draws with the panel up meet in openRandomBox, which pays and
 * records the box before its cover and picture change. A video that ends after the panel has gone
 * works from the stored marks instead. Init has to run before a draw, or dwIds would still offer
 * boxes that are already open.
 */
#include "game/rewards/GirdPanel.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/audio/ButtonClicks.h"
#include "game/host/AdShow.h"
#include "game/rewards/ShownPanel.h"
#include "game/ui/RewardVideo.h"
#include "game/ui/TipsPanel.h"
#include "game/ui/UIManagerK.h"
#include "game/progress/GrantLedger.h"

namespace game {

namespace {

void alertGridEmpty() {
    AdShow::AdAlert("恭喜已领取完全部九宫格奖励!", "Congratulations on receiving all the Nine Palaces rewards!");
}

// ids must not be empty, since index 0 would then be out of bounds; the paths leading here test
// for that first. The upper bound is exclusive: nine ids give an index from 0 to 8.
std::int32_t pickOne(const std::vector<std::int32_t>& ids) {
    return ids[static_cast<std::size_t>(engine::Engine::current().random().range(0, static_cast<int>(ids.size())))];
}

}  // namespace

void GirdPanel::fields(engine::FieldSet<GirdPanel>& f) {
    f.inherit<BasePanel>()
        .field("closeBtn", &GirdPanel::closeBtn)
        .field("openBtn", &GirdPanel::openBtn)
        .field("freeBtn", &GirdPanel::freeBtn)
        .field("Items", &GirdPanel::Items)
        .field("imgs", &GirdPanel::imgs)
        .field("sprites", &GirdPanel::sprites)
        .field("drawLimitCount", &GirdPanel::drawLimitCount);
}

const Prize& GirdPanel::prizeOf(std::int32_t id) { return ladderPrize(std::clamp(id, 0, kBoxes - 1)); }

std::shared_ptr<const engine::Sprite> GirdPanel::GetImg(std::int32_t kind) const {
    const std::size_t which = kind == TipsPanel::kStamina ? 1 : 0;
    return which < sprites.size() ? sprites[which] : nullptr;
}

void GirdPanel::Init() {
    GrantLedger::Cause cause("GirdPanel.Init");
    for (const engine::Ref<GirdItem>& item : Items) {
        if (!item) continue;
        item->UpdateState(engine::Prefs::getInt(girdBoxKey(item->id)));
        if (item->state == 1) std::erase(dwIds, item->id);
    }
    for (const engine::Ref<GirdImg>& img : imgs) {
        if (!img) continue;
        img->type = GetDrawType(img->id);
        img->state = engine::Prefs::getInt(girdBoxKey(img->id));
        img->InitItem();
    }
    bindClick(*this, closeBtn.get(), [] { UIManagerK::Instance().HidePanel<GirdPanel>(); });
    engine::Ref<GirdPanel> self = this;
    if (openBtn) openBtn->gameObject().setActive(false);
    bindClick(*this, openBtn.get(), [self] {
        if (self) self->AdDrawBox();
    });
    bindClick(*this, freeBtn.get(), [self] {
        if (self) self->DrawBox();
    });
    // With two boxes open, 7 ids are left and the video button replaces the free one; with one
    // open, 8 are left and the free draws stay.
    if (dwIds.size() <= kBoxes - 2) offerVideo();
}

void GirdPanel::ShowPanel() {
    PanelFadeIn();
    AdShow::AdInGame();
}

void GirdPanel::offerVideo() {
    if (openBtn) openBtn->gameObject().setActive(true);
    if (freeBtn) freeBtn->gameObject().setActive(false);
}

// With a limit of 2, the first call opens a box, the second opens another and swaps in the video
// button, and a third would be counted but open nothing.
void GirdPanel::DrawBox() {
    if (dwIds.empty()) {
        alertGridEmpty();
        return;
    }
    ++drawCount;
    if (drawCount <= drawLimitCount) openRandomBox();
    if (drawCount == drawLimitCount) offerVideo();
}

void GirdPanel::AdDrawBox() {
    // An empty grid has nothing to give for a video: no video is asked for.
    if (dwIds.empty()) {
        alertGridEmpty();
        return;
    }
    // The grant captures no panel, because the grid may be closed by the time the video ends.
    requestRewardVideo("GirdDraw", [] { openBoxForVideo(); }, {"进行抽奖失败!", "Failed to draw lottery!"});
}

void GirdPanel::openBoxForVideo() {
    GrantLedger::Cause cause("GirdPanel.openBoxForVideo");
    if (GirdPanel* grid = shownPanel<GirdPanel>()) {
        if (!grid->dwIds.empty()) grid->openRandomBox();
        return;
    }
    std::vector<std::int32_t> closed;
    for (std::int32_t id = 0; id < kBoxes; ++id)
        if (engine::Prefs::getInt(girdBoxKey(id)) != 1) closed.push_back(id);
    if (closed.empty()) return;
    const std::int32_t id = pickOne(closed);
    grantBox(id);
    announcePrize(prizeOf(id), nullptr);
}

void GirdPanel::openRandomBox() {
    GrantLedger::Cause cause("GirdPanel.openRandomBox");
    const std::int32_t id = pickOne(dwIds);
    OnDraw(id);
    // Both lists are indexed by box id here, so they must be in id order; a short list or an empty
    // slot skips the visual, while the prize is already paid.
    if (static_cast<std::size_t>(id) < Items.size() && Items[id]) Items[id]->UpdateState(1);
    if (static_cast<std::size_t>(id) < imgs.size() && imgs[id]) imgs[id]->ShowImg();
}

void GirdPanel::grantBox(std::int32_t id) {
    // The mark is set before the prize is added, so a save made while the wallet is filled already
    // holds the open box.
    grantInt(girdBoxKey(id), 1);
    grantPrize(prizeOf(id));
    engine::Prefs::save();
}

void GirdPanel::OnDraw(std::int32_t id) {
    grantBox(id);
    std::erase(dwIds, id);
    announcePrize(prizeOf(id), nullptr);
}

ENGINE_REGISTER_COMPONENT(GirdPanel);

}  // namespace game
