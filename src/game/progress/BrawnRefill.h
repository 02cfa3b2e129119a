#pragma once
#include <optional>
#include <string>

namespace game {

struct BrawnRefillStep {
    // Time to the next point as "MM:SS"; absent while stamina is at or above the cap.
    std::optional<std::string> countdown;
    // Whole periods were due (granted, or cut at the cap): the refill time
    // restarted and the stamina display needs a refresh.
    bool periodsDue = false;
};

// One step of the stamina time refill, run every frame by the screen that
// shows stamina: one point per BrawnsTime seconds since the last refill time,
// granted through AddBrawnByTime up to the cap. An unreadable refill time, or
// one later than now (the device clock went back), counts as now.
BrawnRefillStep RunBrawnRefill();

}  // namespace game
