#pragma once
#include <optional>
#include <string>

namespace game {

struct BrawnRefillStep {
    // Time to the next point as "MM:SS"; absent while stamina is at or above the cap.
    std::optional<std::string> countdown;
    // Whole periods were due (granted or refused at the cap): the refill time
    // restarted and the stamina display needs a refresh.
    bool periodsDue = false;
};

// One step of the stamina time refill, run every frame by the screen that
// shows stamina: one point per BrawnsTime seconds since the last refill time,
// granted only whole through AddBrawnByTime. An unreadable refill time, or
// one later than now (the device clock went back), counts as now.
BrawnRefillStep RunBrawnRefill();

}  // namespace game
