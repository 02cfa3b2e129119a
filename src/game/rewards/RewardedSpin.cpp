/*
 * Shows or hides an offer wall in step with a free spin's timer. start hides the wall, then, if
 * the offer is enabled and the timer is present, follows the timer's events.
 * RewardedVideoCompleted resets the wait and hides the wall directly, so it also works with the
 * offer disabled.
 */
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
    if (!EnabeOfferWall || !TimedReward || !TimedReward->timedRewards) return;
    // While a wait runs (after a spin, or found running at start) the wall
    // offers a video to end it; it goes when the spin is offered again.
    engine::Ref<RewardedSpin> self = this;
    // The handlers share this closure, which tests both the component and the wall when it runs,
    // since either may be gone by then.
    auto show = [self](bool on) {
        if (self && self->OfferWall) self->OfferWall->setActive(on);
    };
    timedrewards::TimedRewards& timer = *TimedReward->timedRewards;
    TimedReward->SpinCompleted.subscribe(*this, [show] { show(true); });
    timer.onCanClaim.subscribe(*this, [show] { show(false); });
    // The wall's first state depends on canClaim, which is asked once the timer is initialised:
    // now if it is ready, otherwise from its event. If initialising fails, the wall stays hidden.
    if (timer.initialised()) show(!timer.canClaim());
    else
        timer.onInitialize.subscribe(*this, [show, rewards = TimedReward->timedRewards](bool error, std::string) {
            if (!error && rewards) show(!rewards->canClaim());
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
