/*
 * Runs the home screen. Init prepares the values of a first run, asks the host which optional
 * buttons to show, binds the buttons and fills the counters; after that update calls GetBrawn to
 * advance the stamina refill. The numbers themselves live in BrawnManager, so the texts change
 * only when ChangeCoins or ChangeBrawn is called. Host answers come through callbacks that hold a
 * reference to the panel and test it first.
 */
#include "game/ui/MainPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/ButtonClicks.h"
#include "game/host/AdShow.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/progress/BrawnManager.h"
#include "game/progress/BrawnRefill.h"
#include "game/ui/PanelLinks.h"
#include "game/ui/SceneNames.h"
#include "game/ui/ShopPanel.h"
#include "game/ui/UIManagerK.h"
#include "game/progress/GrantLedger.h"

namespace game {

using engine::Button;
using engine::Color;
using engine::Ref;

ENGINE_REGISTER_COMPONENT(MainPanel);

namespace {

// Buttons that open a panel by its class name (see openPanel).
struct PanelButton {
    // A pointer to member rather than a button, so one constant table can serve any MainPanel;
    // bindButtons resolves it against the actual object.
    Ref<Button> MainPanel::*button;
    const char* panel;
};
// An entry here is all that bindButtons needs to bind a button. Note that shopBtn opens
// "GunShopPanel", while ShopPanel is reached through playOneBtn.
constexpr PanelButton kPanelButtons[] = {
    {&MainPanel::settingBtn, "SettingPanel"}, {&MainPanel::coinsBtn, "GetCoinsPanel"},
    {&MainPanel::brawnBtn, "BrawnPanel"},     {&MainPanel::signBtn, "SignPanel"},
    {&MainPanel::shopBtn, "GunShopPanel"},    {&MainPanel::turnBtn, "TurnPanel"},
    {&MainPanel::packBtn, "PackPanel"},       {&MainPanel::girdBtn, "GirdPanel"},
    {&MainPanel::drawBtn, "DrawPanel"},
};

}  // namespace

void MainPanel::fields(engine::FieldSet<MainPanel>& f) {
    f.inherit<BasePanel>()
        .field("coins", &MainPanel::coins)
        .field("brawns", &MainPanel::brawns)
        .field("brawnsTime", &MainPanel::brawnsTime)
        .field("playOneBtn", &MainPanel::playOneBtn)
        .field("playTwoBtn", &MainPanel::playTwoBtn)
        .field("privacyBtn", &MainPanel::privacyBtn)
        .field("moveBtn", &MainPanel::moveBtn)
        .field("settingBtn", &MainPanel::settingBtn)
        .field("coinsBtn", &MainPanel::coinsBtn)
        .field("brawnBtn", &MainPanel::brawnBtn)
        .field("signBtn", &MainPanel::signBtn)
        .field("shopBtn", &MainPanel::shopBtn)
        .field("turnBtn", &MainPanel::turnBtn)
        .field("packBtn", &MainPanel::packBtn)
        .field("girdBtn", &MainPanel::girdBtn)
        .field("drawBtn", &MainPanel::drawBtn)
        .field("debugBtn", &MainPanel::debugBtn)
        .field("bgImg", &MainPanel::bgImg);
}

void MainPanel::Init() {
    // Must come before ChangeBrawn below, or a first start would show the stamina from before it
    // was filled.
    initFirstRun();
    Ref<MainPanel> self = this;
    ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelAnswer{[self](const ChannelObj& channel) {
                                 if (!self) return;
                                 if (self->moveBtn) self->moveBtn->gameObject().setActive(channel.moreGames);
                                 if (self->privacyBtn) self->privacyBtn->gameObject().setActive(channel.ysclBtn);
                             }});
    bindButtons();
    ChangeCoins();
    ChangeBrawn();
    // Its buttons answer from now on: the end of a start, as bench/web times it.
    engine::platform::reportMilestone("main-panel");
}

// Any stored value above 0 means the first run is done, and later starts return at once. Otherwise
// stamina is filled to BrawnsMax, the refill clock restarts and level 1 opens; the marker is set
// after these, and the save follows immediately.
void MainPanel::initFirstRun() {
    if (engine::Prefs::getInt(firstValueName) > 0) return;
    GrantLedger::Cause cause("MainPanel.initFirstRun");
    BrawnManager& store = BrawnManager::Instance();
    store.Brawns(BrawnManager::BrawnsMax);
    store.restartRefillClock();
    store.Levels(1);
    grantInt(firstValueName, 1);
    engine::Prefs::save();
}

void MainPanel::bindButtons() {
    bindClick(*this, playOneBtn.get(), [] {
        UIManagerK::Instance().ShowPanel<ShopPanel>();
        UIManagerK::Instance().HidePanel<MainPanel>();
    });
    bindClick(*this, playTwoBtn.get(), [] { engine::SceneManager::loadScene(SceneNames::Load); });
    bindClick(*this, privacyBtn.get(), [] { AdShow::AdYscl(); });
    bindClick(*this, moveBtn.get(), [] { AdShow::AdMore(); });
    // The lambda copies only a pointer to the panel's name. That is enough, as the names are
    // string literals and last for the whole run.
    for (const PanelButton& entry : kPanelButtons)
        bindClick(*this, (this->*entry.button).get(), [panel = entry.panel] { openPanel(panel); });
    // debugBtn does nothing, not even the click.
}

// A null text is accepted, so callers can pass a reference's get() without testing it.
void MainPanel::setText(engine::Text* text, const std::string& value) {
    // The same text again changes nothing, so an idle frame lays nothing out.
    if (text && text->text() != value) text->setText(value);
}

void MainPanel::ChangeCoins() { setText(coins.get(), std::to_string(BrawnManager::Instance().Coins())); }

// Shows stamina as current/maximum, with the countdown visible only below BrawnsMax.
void MainPanel::ChangeBrawn() {
    BrawnManager& store = BrawnManager::Instance();
    const int current = store.Brawns();
    setText(brawns.get(), std::to_string(current) + "/" + std::to_string(BrawnManager::BrawnsMax));
    if (brawnsTime) brawnsTime->gameObject().setActive(current < BrawnManager::BrawnsMax);
    Ref<MainPanel> self = this;
    // The host's first entranceArr flag switches the box around the countdown, while the line
    // above switched the countdown itself; it can be seen only when both are on. An empty list
    // leaves the box as it is.
    ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelAnswer{[self](const ChannelObj& channel) {
                                 if (!self || !self->brawnsTime || channel.entranceArr->empty()) return;
                                 if (engine::GameObject* box = self->brawnsTime->gameObject().parent())
                                     box->setActive(channel.entranceArr->front());
                             }});
}

// Runs every frame through update. The countdown text is set only when the step carries one, and
// ChangeBrawn, which also asks the host for channel information, runs only when a refill period
// has fallen due.
void MainPanel::GetBrawn() {
    const BrawnRefillStep step = RunBrawnRefill();
    if (step.countdown) setText(brawnsTime.get(), *step.countdown);
    if (step.periodsDue) ChangeBrawn();
}

void MainPanel::ShowPanel() {
    gameObject().setActive(true);
    // Fully transparent until the host answers, so the picture of an earlier showing is not seen
    // meanwhile.
    if (bgImg) bgImg->color = Color{0, 0, 0, 0};
    Ref<MainPanel> self = this;
    ClientIdeSystem::Control(ClientIde::Img, 3, PictureAnswer{[self](PicturePtr picture) {
                                 if (!self || !self->bgImg) return;
                                 engine::Image& bg = *self->bgImg;
                                 if (picture) {
                                     // White at alpha 0 shows the new picture in its own colours
                                     // once faded in. Without a picture the colour keeps the black
                                     // set before the request, and the same fade ends in opaque
                                     // black.
                                     bg.color = Color{1, 1, 1, 0};
                                     bg.sprite = picture;
                                 } else {
                                     engine::Log::info("未获得主菜单页面图片");
                                 }
                                 engine::UiTweens::fade(bg, 1, 1).ease(engine::Ease::OutCirc);
                             }});
    AdShow::AdHome();
}

void MainPanel::HidePanel(Callback cellBack) {
    // Switched off before the base call, so the home screen disappears at once instead of waiting
    // for anything the base does.
    gameObject().setActive(false);
    BasePanel::HidePanel(std::move(cellBack));
}

}  // namespace game
