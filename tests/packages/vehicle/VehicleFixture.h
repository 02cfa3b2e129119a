#pragma once
#include <cmath>
#include <functional>
#include <string>

#include "DrivingRange.h"
#include "PhysicsFixture.h"
#include "packages/vehicle/VehicleController.h"

namespace testing_support {

// The driving range and one vehicle on it, stepped a fixed step per frame.
class VehicleTest : public PhysicsTest {
protected:
    vehicle::VehicleController& place(float mass = 1200, const std::string& controller = "", float x = 0, float z = 0) {
        if (!range_) range_ = &spawn(kDrivingRange);  // once per engine
        auto& v = *spawn(vehicleJson(mass, controller, x, z)).getComponent<vehicle::VehicleController>();
        v.startEngine();
        return v;
    }
    // Steps until `done` holds or the time runs out; the seconds it took, or
    // a negative number when it never held.
    float stepUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += engine::FrameTime::kFixedDelta) {
            if (done()) return t;
            steps(1);
        }
        return -1;
    }
    void seconds(float s) { steps(static_cast<int>(std::lround(s / engine::FrameTime::kFixedDelta))); }
    static engine::Vec3 position(vehicle::VehicleController& v) { return v.transform().position(); }
    // The vehicle's heading about the vertical, radians (0 along +z, + toward +x).
    static float heading(vehicle::VehicleController& v) {
        const engine::Vec3 f = v.forward();
        return std::atan2(f.x, f.z);
    }

private:
    engine::Ref<engine::GameObject> range_;
};

}  // namespace testing_support
