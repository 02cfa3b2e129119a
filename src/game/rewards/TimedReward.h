#pragma once
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/BaseSpin.h"
#include "timedrewards/TimedRewards.h"

namespace game {

// The free spin around the timed rewards timer on the same object: the
// very first spin is offered at once, later ones when the timer allows; a
// press waits InitialSpinDelay, spins, claims the slice it stopped on and
// shows it in RewardPanel. Between claims `timer` counts down.
class TimedReward final : public engine::Component {
public:
    static constexpr const char* kFirstSpinKey = "IsFirstSpin";

    float InitialSpinDelay = 2;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::Button> SpinButton;
    engine::Ref<engine::GameObject> RewardPanel;
    std::string RewardPanelDescriptionText =
        "You have been rewarded with {0} {1}. Stay Tuned to get more Free Spin!";
    engine::Ref<engine::Text> RewardPanelDescription;
    engine::Ref<engine::Image> PanelImageIcon;
    engine::Event<> SpinCompleted;
    bool isFirstTime = false;
    engine::Ref<BaseSpin> spin;
    engine::Ref<timedrewards::TimedRewards> timedRewards;

    static void fields(engine::FieldSet<TimedReward>& f);

    void OnCanClaim();
    void OnInitialize(bool error, const std::string& message);
    void OnSpinCompleted(int index);
    void UpdateTextInfo();
    void ResetTime();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine DoClaim();
    engine::Routine TickTime();
    void startTicking();
    void showReward(int index);

    engine::Tween pulse_;
    bool claiming_ = false;  // pressed, and the spin has not ended yet
    bool ticking_ = false;
    engine::RoutineId tickRoutine_ = 0;
    engine::Event<>::Id canClaimId_ = 0;
    engine::Event<bool, std::string>::Id initializeId_ = 0;
    engine::Event<int>::Id spinId_ = 0;
};

// "{0}" and "{1}" of format replaced by first and second.
std::string formatReward(std::string_view format, const std::string& first, const std::string& second);

}  // namespace game
