#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"

namespace timedrewards {

// One prize of the list: its picture, how many and of what.
struct Reward {
    std::shared_ptr<const engine::Sprite> picture;
    std::int32_t reward = 0;
    std::string unit;

    static void fields(engine::FieldSet<Reward>& f);
};

// Claims spaced by a wait on the engine's local clock. The next-claim time
// is kept in the key-value store under storageKey, so the wait runs on
// while the game is closed. Nothing stored yet means a claim is possible
// at once.
//
// On its first frame it raises onInitialize (no error in this build: the
// clock and the store are always there), then every TickTime raises
// onCanClaim once when the wait is over, until the next claim.
class TimedRewards final : public engine::Component {
public:
    std::string storageKey = "TimedRewardsNextClaim";
    float waitSeconds = 3600;  // from one claim to the next
    std::vector<Reward> rewards;

    engine::Event<bool, std::string> onInitialize;  // error, message
    engine::Event<> onCanClaim;
    // During ClaimReward, after the next-claim time is set and before the
    // store is saved: a grant made here lands in the same save.
    engine::Event<const Reward&> onClaim;

    static void fields(engine::FieldSet<TimedRewards>& f);

    bool initialised() const { return initialised_; }
    bool canClaim() const;
    // Records a claim of rewards[index] now; the wait for the next starts.
    // Refused (logged) before the wait is over or for an index not listed.
    bool ClaimReward(int index);
    // Nothing for an index not listed.
    const Reward* GetReward(int index) const;
    void TickTime();
    // Seconds until the next claim, 0 once it is possible.
    double timeLeft() const;
    // The time left as "HH:MM:SS", rounded up to the second.
    std::string GetFormattedTime() const;
    // Ends the current wait: a claim is possible at once.
    void Reset();

protected:
    void start() override;

private:
    double now() const;
    void storeNextClaim(double seconds);
    void readNextClaim();

    double nextClaim_ = 0;  // local seconds
    bool initialised_ = false;
    bool canClaimRaised_ = false;
};

}  // namespace timedrewards
