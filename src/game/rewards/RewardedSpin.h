#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/rewards/TimedReward.h"

namespace game {

// The hook that ends a free spin's wait after a watched video: its answer
// restarts the timer so the spin is offered again, and the offer wall that
// advertised it goes away. With EnabeOfferWall the wall shows while a
// wait runs.
class RewardedSpin final : public engine::Component {
public:
    bool EnabeOfferWall = false;
    engine::Ref<engine::GameObject> OfferWall;
    engine::Ref<game::TimedReward> TimedReward;
    int SequenceID = 0;

    static void fields(engine::FieldSet<RewardedSpin>& f);

    void RewardedVideoCompleted();
    void CheckRewardedVideo(game::TimedReward* reward);
    void ShowRewardedVideo() {}

protected:
    void start() override;

private:
    engine::Routine waitAfterCheck();
};

}  // namespace game
