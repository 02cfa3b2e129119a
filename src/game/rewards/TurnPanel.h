#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/Prize.h"
#include "game/ui/BasePanel.h"

namespace game {

// The prize wheel: one spin for drawPrice coins, or five in a row for a
// watched video, each starting once the previous prize has been taken.
// Prize k (1 to 8) rests under the pointer at 45·(k−1) degrees; the eighth
// is on the wheel but never drawn.
class TurnPanel final : public BasePanel {
public:
    static constexpr int kSectors = 8;
    static constexpr int kDrawnSectors = 7;
    static constexpr int kVideoSpins = 5;
    static constexpr float kSpinSeconds = 4.0f;
    // What a spin owes until it is paid, kept so that a game stopped mid-spin
    // pays on the next opening: the prize of the spin turning (0: none) and
    // the spins of a video run not yet started.
    static constexpr std::string_view kOwedPrizeKey = "TurnPanelOwedPrize";
    static constexpr std::string_view kOwedSpinsKey = "TurnPanelOwedSpins";

    engine::Ref<engine::RectTransform> turnTable;
    engine::Ref<engine::Button> adDrawBtn, coinDrawBtn, closeBtn;
    engine::Ref<engine::Text> price;
    std::int32_t drawPrice = 500;
    engine::Sequence sequence;
    std::int32_t dwId = 0;
    bool Drawflag = false;
    bool isFiveDraw = false;

    static void fields(engine::FieldSet<TurnPanel>& f);
    // Prize k of the wheel, 1 to 8.
    static const Prize& prizeAt(std::int32_t k);
    // The wheel's rotation, in degrees from 0 to 360, when k is under the pointer.
    static float restAngle(std::int32_t k) { return 45.0f * static_cast<float>(k - 1); }
    // A prize as the wheel draws it: k from 1 to 7, each as likely.
    static std::int32_t drawPrize();

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;

    void PlayTurn();
    void AdPlayTurn();
    void PlayDraw();
    engine::Routine PlayFiveDraw();
    void OnTurnUpdate() { Drawflag = false; }
    void OnTurnFinished();
    void ClearTween();

    // The video run's spins still to start.
    std::int32_t spinsLeft() const { return spinsLeft_; }

private:
    void setButtons(bool interactable);
    void prizeTaken();
    // A watched video's five spins: here when the wheel is up, otherwise
    // (or added to a run already going) they must not be lost.
    static void grantVideoSpins();
    void addVideoSpins();
    // Closing the wheel pays what the player is owed: the prize of a spin
    // still turning and the spins of the run not yet started.
    void settleOwed();
    // What the store says is owed from an earlier run of the game.
    static void payStoredDebts();
    // The prize of the spin turning, its record cleared in the same save.
    void payTurningPrize();
    void storeSpinsLeft();

    std::int32_t spinsLeft_ = 0;
    bool turning_ = false;      // a spin is paid for and its prize not yet granted
    bool prizeShown_ = false;   // the tips panel waits for the player to take it
    bool runGoing_ = false;     // the five-spin routine is running
    engine::RoutineId run_ = 0;
};

}  // namespace game
