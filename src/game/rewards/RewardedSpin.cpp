#include "game/rewards/RewardedSpin.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void RewardedSpin::fields(engine::FieldSet<RewardedSpin>& f) {
    f.field("EnabeOfferWall", &RewardedSpin::EnabeOfferWall)
        .field("OfferWall", &RewardedSpin::OfferWall)
        .field("TimedReward", &RewardedSpin::TimedReward)
        .field("SequenceID", &RewardedSpin::SequenceID);
}

void RewardedSpin::start() {
    if (OfferWall) OfferWall->setActive(false);
    if (!EnabeOfferWall || !TimedReward) return;
    // While the wait runs after a spin, the wall offers a video to end it.
    engine::Ref<RewardedSpin> self = this;
    TimedReward->SpinCompleted.subscribe(*this, [self] {
        if (self && self->OfferWall) self->OfferWall->setActive(true);
    });
    if (TimedReward->timedRewards)
        TimedReward->timedRewards->onCanClaim.subscribe(*this, [self] {
            if (self && self->OfferWall) self->OfferWall->setActive(false);
        });
}

void RewardedSpin::RewardedVideoCompleted() {
    if (!TimedReward) {
        engine::Log::error("No Reference of Timed reward");
        return;
    }
    TimedReward->ResetTime();
    if (OfferWall) OfferWall->setActive(false);
}

void RewardedSpin::CheckRewardedVideo(game::TimedReward* reward) {
    TimedReward = reward;
    startRoutine(waitAfterCheck());
}

engine::Routine RewardedSpin::waitAfterCheck() { co_await engine::WaitForSeconds{2}; }

ENGINE_REGISTER_COMPONENT(RewardedSpin);

}  // namespace game
