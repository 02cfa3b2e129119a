/*
 * Turns the wheel frame by frame and reads the result from where it comes to rest. MakeASpin
 * prepares the state that DoSpin works on: the borders in angles and a cleared decelerate flag.
 * The loop changes currentSpeed and rotates Circle; after a pause the final angle is turned into a
 * slice, which goes out through OnSpinCompleted.
 */
#include "game/rewards/RotatingSpin.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"

namespace game {

void RotatingSpin::fields(engine::FieldSet<RotatingSpin>& f) {
    f.inherit<BaseSpin>()
        .field("Circle", &RotatingSpin::Circle)
        .field("Tick", &RotatingSpin::Tick)
        .field("NumberOfSlices", &RotatingSpin::NumberOfSlices)
        .field("acceleration", &RotatingSpin::acceleration);
}

std::vector<int> RotatingSpin::SliceBorders(int slices) {
    std::vector<int> borders;
    if (slices < 1) return borders;
    // One border more than there are slices: 5 slices give 0, 72, 144, 216, 288, 360, and an angle
    // of 100 then falls in slice 1.
    for (int k = 0; k <= slices; ++k) borders.push_back(k * (360 / slices));
    return borders;
}

int RotatingSpin::SliceAt(const std::vector<int>& borders, float z) {
    int slice = 0;
    for (std::size_t i = 0; i + 1 < borders.size(); ++i)
        if (static_cast<float>(borders[i]) < z && z < static_cast<float>(borders[i + 1])) slice = static_cast<int>(i);
    return slice;
}

void RotatingSpin::MakeASpin() {
    // The last spin left this flag set; without the reset the wheel would brake from the first
    // frame.
    decelerate = false;
    angles = SliceBorders(NumberOfSlices);
    BaseSpin::MakeASpin();
    x = 0;
}

engine::Routine RotatingSpin::DoSpin() {
    while (makeASpin) {
        const float dt = engine::Time::deltaTime();
        currentSpeed += decelerate ? -acceleration * dt : acceleration * dt;
        if (Circle) Circle->rotate({0, 0, currentSpeed * dt});
        co_await engine::NextFrame{};
        // Tested after the frame's wait, so braking begins with the next pass; with a randTime of
        // 4 that is once cacheTime reaches 2.
        if (cacheTime >= randTime / 2) decelerate = true;
    }
    co_await engine::WaitForSeconds{1};
    // Euler angles may come back negative; slices are measured in [0, 360).
    const float z = Circle ? std::fmod(Circle->localEulerAngles().z + 360.0f, 360.0f) : 0.0f;
    x = SliceAt(angles, z);
    OnSpinCompleted.emit(x);
}

ENGINE_REGISTER_COMPONENT(RotatingSpin);

}  // namespace game
