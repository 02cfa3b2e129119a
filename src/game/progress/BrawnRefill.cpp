#include "game/progress/BrawnRefill.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/progress/BrawnManager.h"
#include "game/progress/GrantLedger.h"

namespace game {
namespace {

// Seconds since the last refill; restarts the refill time when it is
// unreadable or in the future, so the problem is logged once, not per frame.
std::int64_t secondsSinceRefill(BrawnManager& brawns, const engine::DateTime& now) {
    const std::string stored = brawns.GetBrawnsTime();
    const std::optional<engine::DateTime> last = engine::DateTime::parse(stored);
    if (!last) {
        engine::Log::warning("Stamina refill time \"" + stored + "\" is unreadable; counting from now");
    } else if (last->toLocalSeconds() > now.toLocalSeconds()) {
        engine::Log::warning("Stamina refill time " + stored + " is in the future; counting from now");
    } else {
        return now.toLocalSeconds() - last->toLocalSeconds();
    }
    brawns.restartRefillClock();
    return 0;
}

std::string minutesSeconds(std::int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace

BrawnRefillStep RunBrawnRefill() {
    BrawnManager& brawns = BrawnManager::Instance();
    const engine::DateTime now = engine::Engine::current().clock().now();
    const std::int64_t elapsed = secondsSinceRefill(brawns, now);
    BrawnRefillStep step;
    if (brawns.Brawns() < BrawnManager::BrawnsMax)
        step.countdown = minutesSeconds(BrawnManager::BrawnsTime - elapsed % BrawnManager::BrawnsTime);
    // A point is due the moment a whole period has passed, when the countdown
    // would read 05:00 again.
    if (elapsed >= BrawnManager::BrawnsTime) {
        const std::int64_t periods = elapsed / BrawnManager::BrawnsTime;
        GrantLedger::Cause cause("BrawnRefill");
        brawns.AddBrawnByTime(static_cast<std::int32_t>(
            std::min<std::int64_t>(periods, std::numeric_limits<std::int32_t>::max())));
        brawns.restartRefillClock();
        step.periodsDue = true;
    } else {
        brawns.nextGetBrawnsTime = std::chrono::seconds(elapsed);
    }
    return step;
}

}  // namespace game
