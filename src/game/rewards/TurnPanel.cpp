/*
 * Spins the wheel and keeps account of what each spin owes the player. Coin spins and the video
 * run both go through PlayDraw, which draws the prize first and then turns the wheel to it;
 * OnTurnFinished grants and announces it, and prizeTaken frees the buttons or wakes the run. The
 * debt is held in turning_, dwId and spinsLeft_ and mirrored under two stored keys. settleOwed
 * pays it when the panel closes, payStoredDebts at the next Init.
 */
#include "game/rewards/TurnPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "game/audio/ButtonClicks.h"
#include "game/host/AdShow.h"
#include "game/progress/BrawnManager.h"
#include "game/rewards/ShownPanel.h"
#include "game/ui/GetCoinsPanel.h"
#include "game/ui/MainPanel.h"
#include "game/ui/RewardVideo.h"
#include "game/ui/UIManagerK.h"
#include "game/progress/GrantLedger.h"

namespace game {

namespace {

float degrees0To360(float degrees) {
    // fmod keeps the sign of its input: 450 becomes 90, while -90 stays -90 and needs the added
    // turn to become 270.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

}  // namespace

void TurnPanel::fields(engine::FieldSet<TurnPanel>& f) {
    f.inherit<BasePanel>()
        .field("turnTable", &TurnPanel::turnTable)
        .field("adDrawBtn", &TurnPanel::adDrawBtn)
        .field("coinDrawBtn", &TurnPanel::coinDrawBtn)
        .field("closeBtn", &TurnPanel::closeBtn)
        .field("price", &TurnPanel::price)
        .field("drawPrice", &TurnPanel::drawPrice);
}

// The clamp also covers numbers read from the store: 9 counts as prize 8, which is entry 7 of the
// ladder.
const Prize& TurnPanel::prizeAt(std::int32_t k) { return ladderPrize(std::clamp(k, 1, kSectors) - 1); }

std::int32_t TurnPanel::drawPrize() { return engine::Engine::current().random().range(1, kDrawnSectors + 1); }

void TurnPanel::Init() {
    // Must come before any new spin, since PlayDraw overwrites the stored prize.
    payStoredDebts();
    if (price) price->setText("X" + std::to_string(drawPrice));
    engine::Ref<TurnPanel> self = this;
    bindClick(*this, adDrawBtn.get(), [self] {
        if (self) self->AdPlayTurn();
    });
    bindClick(*this, coinDrawBtn.get(), [self] {
        if (self) self->PlayTurn();
    });
    bindClick(*this, closeBtn.get(), [] { UIManagerK::Instance().HidePanel<TurnPanel>(); });
}

void TurnPanel::ShowPanel() {
    PanelFadeIn();
    AdShow::AdInGame();
}

void TurnPanel::HidePanel(Callback cellBack) {
    settleOwed();
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

void TurnPanel::PlayTurn() {
    GrantLedger::Cause cause("TurnPanel.PlayTurn");
    BrawnManager& wallet = BrawnManager::Instance();
    if (wallet.Coins() < drawPrice) {
        UIManagerK::Instance().ShowPanel<GetCoinsPanel>();
        return;
    }
    isFiveDraw = false;
    PlayDraw();
    // Saves the spin's record with the price.
    wallet.DelCoins(drawPrice);
    if (MainPanel* main = UIManagerK::Instance().GetPanel<MainPanel>()) main->ChangeCoins();
}

void TurnPanel::AdPlayTurn() {
    requestRewardVideo("Draws", [] { grantVideoSpins(); }, {"抽奖失败!", "Lottery failed!"});
}

void TurnPanel::grantVideoSpins() {
    GrantLedger::Cause cause("TurnPanel.grantVideoSpins");
    if (TurnPanel* wheel = shownPanel<TurnPanel>()) {
        wheel->addVideoSpins();
        return;
    }
    // With no wheel to turn, the five prizes are drawn and granted on the spot.
    for (int spin = 0; spin < kVideoSpins; ++spin) grantPrize(prizeAt(drawPrize()));
    refreshMainCounters();
}

void TurnPanel::addVideoSpins() {
    isFiveDraw = true;
    // Adds to what is left: a second video with 2 spins to go makes 7. A run already going picks
    // them up, as it tests spinsLeft_ on each pass.
    spinsLeft_ += kVideoSpins;
    storeSpinsLeft();
    engine::Prefs::save();
    if (!runGoing_) run_ = startRoutine(PlayFiveDraw());
}

engine::Routine TurnPanel::PlayFiveDraw() {
    runGoing_ = true;
    while (spinsLeft_ > 0) {
        // A coin spin that was turning when the video ended finishes first.
        if (turning_ || prizeShown_) co_await engine::WaitUntil{[this] { return !turning_ && !prizeShown_; }};
        // A coin spin that ended during the run leaves this true; PlayDraw would then enable the
        // buttons, and the wait below could pass before this spin's prize is taken.
        Drawflag = false;
        {
            GrantLedger::Cause cause("TurnPanel.PlayFiveDraw");
            PlayDraw();
            // The prize is on record before the count drops, and one save covers both: after the
            // first of five spins the store holds that prize and 4 spins.
            --spinsLeft_;
            storeSpinsLeft();
            engine::Prefs::save();
        }
        co_await engine::WaitUntil{[this] { return Drawflag; }};
    }
    engine::Log::info("结束抽奖");
    Drawflag = false;
    runGoing_ = false;
}

void TurnPanel::PlayDraw() {
    setButtons(Drawflag);
    // Has to precede the new draw: it pays an interrupted spin by dwId, which is replaced just
    // below.
    ClearTween();
    const int extraTurns = engine::Engine::current().random().range(4, 6);
    dwId = drawPrize();
    turning_ = true;
    grantInt(kOwedPrizeKey, dwId);
    if (!turnTable) {
        engine::Log::error("TurnPanel: no turnTable to spin");
        // Without a wheel the spin finishes at once, so its prize is still paid.
        OnTurnFinished();
        return;
    }
    const float start = degrees0To360(turnTable->localEulerAngles().z);
    // The start angle cancels out, so the wheel ends on restAngle after 4 or 5 extra turns. From
    // 45 to prize 3 (90 degrees) with 4 turns: -(1440 + 360 - 90 + 45) = -1755, and 45 - 1755 =
    // -1710, which is 90.
    const float turn = -(360.0f * static_cast<float>(extraTurns) + 360.0f - restAngle(dwId) + start);
    engine::Ref<TurnPanel> self = this;
    sequence = engine::Tweens::sequence();
    sequence.append(engine::Tweens::rotateBy(*turnTable, {0, 0, turn}, kSpinSeconds).ease(engine::Ease::InOutCubic))
        .owner(*this)
        .onUpdate([self] {
            if (self) self->OnTurnUpdate();
        })
        .onComplete([self] {
            if (self) self->OnTurnFinished();
        });
}

void TurnPanel::OnTurnFinished() {
    sequence = {};
    engine::Log::info("奖牌ID:" + std::to_string(dwId));
    const Prize& prize = prizeAt(dwId);
    // Granted before it is announced, so the prize does not depend on the player taking it.
    payTurningPrize();
    prizeShown_ = true;
    engine::Ref<TurnPanel> self = this;
    announcePrize(prize, [self] {
        if (self) self->prizeTaken();
    });
}

void TurnPanel::prizeTaken() {
    prizeShown_ = false;
    // Wakes PlayFiveDraw, which waits for this flag. After a coin spin it is cleared again, so
    // that the next PlayDraw locks the buttons.
    Drawflag = true;
    setButtons(true);
    if (!isFiveDraw) Drawflag = false;
}

void TurnPanel::ClearTween() {
    if (sequence.alive()) sequence.kill();
    sequence = {};
    // A spin stopped on its way still pays the prize it was turning to.
    if (turning_) payTurningPrize();
}

void TurnPanel::payTurningPrize() {
    GrantLedger::Cause cause("TurnPanel.payTurningPrize");
    // Cleared before the grant, so ClearTween cannot pay the same spin again.
    turning_ = false;
    grantInt(kOwedPrizeKey, 0);
    grantPrize(prizeAt(dwId));
}

void TurnPanel::storeSpinsLeft() { grantInt(kOwedSpinsKey, spinsLeft_); }

void TurnPanel::payStoredDebts() {
    GrantLedger::Cause cause("TurnPanel.payStoredDebts");
    const std::int32_t prize = engine::Prefs::getInt(kOwedPrizeKey);
    std::int32_t spins = engine::Prefs::getInt(kOwedSpinsKey);
    if (prize < 1 && spins < 1) return;
    if (prize >= 1) {
        grantInt(kOwedPrizeKey, 0);
        grantPrize(prizeAt(prize));
    }
    while (spins > 0) {
        // The stored count drops before each grant, and the save follows when all debts are paid.
        grantInt(kOwedSpinsKey, --spins);
        grantPrize(prizeAt(drawPrize()));
    }
    engine::Prefs::save();
    refreshMainCounters();
}

void TurnPanel::settleOwed() {
    GrantLedger::Cause cause("TurnPanel.settleOwed");
    // The run is stopped first so that it cannot start another spin while its remaining ones are
    // paid here.
    if (runGoing_) stopRoutine(run_);
    runGoing_ = false;
    // Read before ClearTween, which resets turning_ as it pays.
    const bool owed = turning_ || spinsLeft_ > 0;
    ClearTween();
    while (spinsLeft_ > 0) {
        --spinsLeft_;
        storeSpinsLeft();
        grantPrize(prizeAt(drawPrize()));
    }
    if (owed) {
        engine::Prefs::save();
        refreshMainCounters();
    }
    Drawflag = false;
}

void TurnPanel::setButtons(bool interactable) {
    for (engine::Button* button : {adDrawBtn.get(), coinDrawBtn.get(), closeBtn.get()})
        if (button) button->interactable = interactable;
}

ENGINE_REGISTER_COMPONENT(TurnPanel);

}  // namespace game
