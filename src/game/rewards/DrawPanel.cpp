/*
 * Connects a stored stock of draws to the panel's buttons and pays the prize of a box index. The
 * draw button hands over to the ring, and a watched video refills the stock. Box indexes run
 * through two tables, wallet prizes first and vehicles after them, so the tables and
 * goLuckyDraw::kBoxes have to agree. A prize is paid before it is announced.
 */
#include "game/rewards/DrawPanel.h"

#include <string>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/audio/ButtonClicks.h"
#include "game/host/AdShow.h"
#include "game/rewards/Prize.h"
#include "game/rewards/ShownPanel.h"
#include "game/ui/RewardVideo.h"
#include "game/ui/TipsPanel.h"
#include "game/ui/UIManagerK.h"
#include "game/progress/GrantLedger.h"

namespace game {

namespace {

// The row number is the box index, so box 1 pays 600 coins. Reordering rows changes what a box
// pays.
constexpr Prize kWalletPrizes[] = {
    {TipsPanel::kStamina, 10, {}},
    {TipsPanel::kCoins, 600, {}},
    {TipsPanel::kStamina, 20, {}},
    {TipsPanel::kCoins, 1000, {}},
};
// Also the offset into the vehicle table: box 5 is row 5 - 4 = 1, the Orange Truck. It is written
// by hand and must equal the number of rows above.
constexpr std::int32_t kWalletPrizeCount = 4;

// Prizes 4 to 7: a vehicle, kept under its own key.
struct VehiclePrize {
    std::string_view key, chinese, english;
};
// Rows pair by position with the pictures in itemSprite, so both must keep the same order.
constexpr VehiclePrize kVehiclePrizes[] = {
    {"ItemTrailer3", "运车拖车", "Car Carrier Trailer"},
    {"ItemTruck3", "橙丰卡车", "Orange Truck"},
    {"ItemTrailer4", "运载拖车", "Cargo Trailer"},
    {"ItemTrailer5", "食物拖车", "Food Trailer"},
};

}  // namespace

void DrawPanel::fields(engine::FieldSet<DrawPanel>& f) {
    f.inherit<BasePanel>()
        .field("closeBtn", &DrawPanel::closeBtn)
        .field("drawBtn", &DrawPanel::drawBtn)
        .field("getCountBtn", &DrawPanel::getCountBtn)
        .field("goLuckyDraw", &DrawPanel::luckyDraw)
        .field("numTxt", &DrawPanel::numTxt)
        .field("itemSprite", &DrawPanel::itemSprite)
        .field("drawCountPPName", &DrawPanel::drawCountPPName);
}

void DrawPanel::Init() {
    bindClick(*this, closeBtn.get(), [] { UIManagerK::Instance().HidePanel<DrawPanel>(); });
    // The click holds its own Ref to the ring and tests it when pressed, so an unset ring makes
    // the button do nothing.
    engine::Ref<goLuckyDraw> ring = luckyDraw;
    bindClick(*this, drawBtn.get(), [ring] {
        if (ring) ring->StartLuckyDraw();
    });
    engine::Ref<DrawPanel> self = this;
    bindClick(*this, getCountBtn.get(), [self] {
        if (self) self->AddDrawCount();
    });
    InitDrawCount();
}

void DrawPanel::ShowPanel() {
    PanelFadeIn();
    AdShow::AdInGame();
}

void DrawPanel::HidePanel(Callback cellBack) {
    if (luckyDraw) luckyDraw->settle();
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

std::int32_t DrawPanel::GetDrawCount() const { return engine::Prefs::getInt(drawCountPPName); }

void DrawPanel::InitDrawCount() {
    const std::int32_t left = GetDrawCount();
    // Exactly one way on is offered: with 0 draws the video button shows and drawing is disabled,
    // with 1 or more it is the other way round.
    if (getCountBtn) getCountBtn->gameObject().setActive(left < 1);
    if (drawBtn) {
        drawBtn->interactable = left >= 1;
        // Greyed while there is nothing to draw, so the video offer beside it reads as the way on.
        if (auto* face = drawBtn->getComponent<engine::Image>())
            face->color = left >= 1 ? engine::Color{} : engine::Color{0.6f, 0.6f, 0.6f, 1};
    }
    if (numTxt) numTxt->setText("X" + std::to_string(left));
}

void DrawPanel::AddDrawCount() {
    // The reward callback copies the key instead of holding the panel, so the draws are credited
    // and saved even if the panel closed during the video. Only the refresh of the count needs a
    // shown panel. With 2 draws left the stock becomes 7.
    requestRewardVideo(
        "GetDrawCount",
        [key = drawCountPPName] {
            GrantLedger::Cause cause("DrawPanel.AddDrawCount");
            grantInt(key, engine::Prefs::getInt(key) + kDrawsPerVideo);
            engine::Prefs::save();
            if (DrawPanel* panel = shownPanel<DrawPanel>()) panel->InitDrawCount();
            AdShow::AdAlert("成功获得5次抽奖机会!", "Successfully obtained 5 chances of winning the lottery!");
        },
        {"获得抽奖次数失败!", "Failed to get draw count!"});
}

void DrawPanel::grantDrawPrize(std::int32_t index) {
    GrantLedger::Cause cause("DrawPanel.grantDrawPrize");
    // An index out of range returns before the owed box is cleared, so that entry stays as it was.
    if (index < 0 || index >= goLuckyDraw::kBoxes) return;
    // Cleared in the same save that pays.
    grantInt(goLuckyDraw::kOwedBoxKey, 0);
    if (index < kWalletPrizeCount) {
        grantPrize(kWalletPrizes[index]);
        return;
    }
    // Stored as the flag 1 and not added up, so winning a vehicle again leaves its entry
    // unchanged.
    grantInt(kVehiclePrizes[index - kWalletPrizeCount].key, 1);
    engine::Prefs::save();
}

void DrawPanel::GetRewardDraw(std::int32_t index) {
    // Tested here as well as in grantDrawPrize, because that call returns nothing and the index is
    // used on the tables again below.
    if (index < 0 || index >= goLuckyDraw::kBoxes) return;
    // Paid first, so the prize is kept even when the tips panel cannot be shown.
    grantDrawPrize(index);
    if (index < kWalletPrizeCount) {
        announcePrize(kWalletPrizes[index], nullptr);
        return;
    }
    // Box 6 gives vehicle 2, the Cargo Trailer with itemSprite[2]. The sprite list is filled from
    // the asset and may be shorter than the table; the panel then gets no picture.
    const std::size_t vehicle = static_cast<std::size_t>(index - kWalletPrizeCount);
    if (TipsPanel* tips = UIManagerK::Instance().ShowPanel<TipsPanel>())
        tips->UpdateContext(AdShow::AdFanYi(kVehiclePrizes[vehicle].chinese, kVehiclePrizes[vehicle].english),
                            vehicle < itemSprite.size() ? itemSprite[vehicle] : nullptr);
}

ENGINE_REGISTER_COMPONENT(DrawPanel);

}  // namespace game
