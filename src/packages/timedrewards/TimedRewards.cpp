#include "timedrewards/TimedRewards.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/KeyValueStore.h"

namespace timedrewards {

void Reward::fields(engine::FieldSet<Reward>& f) {
    f.field("picture", &Reward::picture).field("reward", &Reward::reward).field("unit", &Reward::unit);
}

void TimedRewards::fields(engine::FieldSet<TimedRewards>& f) {
    f.field("storageKey", &TimedRewards::storageKey)
        .field("waitSeconds", &TimedRewards::waitSeconds)
        .field("rewards", &TimedRewards::rewards);
}

double TimedRewards::now() const { return engine::Engine::current().clock().localSeconds(); }

void TimedRewards::start() {
    readNextClaim();
    initialised_ = true;
    onInitialize.emit(false, std::string());
}

// An unreadable time counts as now: the player may claim rather than wait
// for a date nobody can tell.
void TimedRewards::readNextClaim() {
    const std::string stored = engine::Prefs::getString(storageKey);
    nextClaim_ = 0;
    if (stored.empty()) return;
    if (auto at = engine::DateTime::parse(stored)) {
        nextClaim_ = static_cast<double>(at->toLocalSeconds());
        return;
    }
    engine::Log::warning("TimedRewards: unreadable next claim time \"" + stored + "\" under " + storageKey +
                         ", taken as now");
}

void TimedRewards::storeNextClaim(double seconds) {
    nextClaim_ = seconds;
    // The stored text holds whole seconds: a restart may bring the claim a
    // fraction of a second earlier, never later.
    const auto whole = static_cast<std::int64_t>(std::floor(seconds));
    engine::Prefs::setString(storageKey, engine::DateTime::fromLocalSeconds(whole).format());
}

// A clock set back never makes the wait longer than one wait.
double TimedRewards::timeLeft() const {
    return std::clamp(nextClaim_ - now(), 0.0, static_cast<double>(std::max(waitSeconds, 0.0f)));
}

bool TimedRewards::canClaim() const { return initialised_ && timeLeft() <= 0; }

const Reward* TimedRewards::GetReward(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= rewards.size()) return nullptr;
    return &rewards[static_cast<std::size_t>(index)];
}

bool TimedRewards::ClaimReward(int index) {
    const Reward* reward = GetReward(index);
    if (!reward || !canClaim()) {
        engine::Log::warning("TimedRewards: claim of reward " + std::to_string(index) + " refused");
        return false;
    }
    storeNextClaim(now() + waitSeconds);
    canClaimRaised_ = false;
    onClaim.emit(*reward);
    engine::Prefs::save();
    return true;
}

void TimedRewards::TickTime() {
    if (!canClaim() || canClaimRaised_) return;
    canClaimRaised_ = true;
    onCanClaim.emit();
}

std::string TimedRewards::GetFormattedTime() const {
    const auto total = static_cast<long long>(std::ceil(timeLeft()));
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

// Nothing stored means claimable at once, also after a restart.
void TimedRewards::Reset() {
    nextClaim_ = 0;
    engine::Prefs::deleteKey(storageKey);
    engine::Prefs::save();
    canClaimRaised_ = false;
}

ENGINE_REGISTER_COMPONENT(TimedRewards);

}  // namespace timedrewards
