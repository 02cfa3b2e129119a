#pragma once
#include <cstdint>

#include "engine/assets/FieldSet.h"
#include "game/host/ReceiverTargets.h"

namespace game {

// A reward button the host switches on ("SetAutoVideoAd" with the pause
// between videos in seconds). Pressed, it hides and asks for a video; once
// the host answers, it comes back after CycleTime seconds of game time, or
// never when CycleTime is 0. The host grants the reward itself.
class KAutomaticPollingAd final : public AutoVideoTarget {
public:
    engine::Ref<engine::GameObject> button;
    std::int32_t CycleTime = 0;

    static void fields(engine::FieldSet<KAutomaticPollingAd>& f);
    void OnChengeShow(bool show, const std::string& cycleTime) override;
    void ShowReward();

protected:
    void start() override;
};

}  // namespace game
