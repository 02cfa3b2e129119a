// Frame cost of the physics with one vehicle driving.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "DrivingRange.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleControls.h"

using namespace engine;

namespace {

GameObject& spawn(const std::string& path, const std::string& json) {
    AssetStore::current().addMemoryAsset(path, "json", json);
    return *instantiate(path);
}

// The driving controls as a level lays them out: pedals, handbrake, the
// arrows and the (hidden) wheel, at the design resolution.
std::string button(const char* name, int x, int y, const char* action) {
    return R"({"name": ")" + std::string(name) + R"(", "rect": {"anchoredPosition": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "size": [160, 160]}, "components": [{"type": "Image"},
             {"type": "VehicleButton", "action": ")" + action + R"("}]})";
}

std::string controlsJson() {
    return R"({"name": "VehicleCanvas", "rect": {}, "components": [{"type": "CanvasScaler"}, {"type": "Canvas"},
      {"type": "VehicleControls", "touchButtons": "@touchButtons", "steeringWheel": "@steeringWheel"}],
      "children": [)" +
           button("gasBtn", 800, -400, "Gas") + ", " + button("brakeBtn", 600, -400, "Brake") + ", " +
           button("handBrakebtn", 700, -200, "Handbrake") + R"(,
        {"name": "touchButtons", "rect": {}, "children": [)" +
           button("leftBtn", -800, -400, "Left") + ", " + button("rightBtn", -600, -400, "Right") + R"(]},
        {"name": "steeringWheel", "rect": {"anchoredPosition": [-700, -300], "size": [300, 300]},
         "components": [{"type": "Image"}, {"type": "SteeringWheel"}]}]})";
}

// One fixed step a frame: the driving range and a vehicle circling on it at
// full throttle and half lock (its suspension, four wheel rays and the
// tyres), 250 m past the ramp. Its circle wanders up to a metre in three
// seconds, so a run is held to 400 s of driving, well inside the range. With
// `withControls`, fingers hold the on-screen gas pedal and right arrow (a
// tighter circle: full lock).
void drive(benchmark::State& state, bool withControls) {
    auto engine = bench::makeEngine();
    spawn("bench/range", testing_support::kDrivingRange);
    GameObject& truck = spawn("bench/vehicle", testing_support::vehicleJson(1500, R"("topSpeed": 60, )", 0, 300));
    auto& vehicle = *truck.getComponent<vehicle::VehicleController>();
    vehicle.startEngine();
    vehicle.setSteer(0.5f);
    if (withControls) {
        spawn("bench/controls", controlsJson()).getComponent<vehicle::VehicleControls>()->vehicle = &vehicle;
        // On a 1920 x 1080 screen: gas 800 px right of the centre and 400 down, right arrow 600 left.
        InputSystem::current().queueTouch(TouchAction::Down, 0, {1760, 940});
        InputSystem::current().queueTouch(TouchAction::Down, 1, {360, 940});
    } else {
        vehicle.setThrottle(1);
    }
    for (int i = 0; i < 100; ++i) engine->tick(FrameTime::kFixedDelta);
    for (auto _ : state) engine->tick(FrameTime::kFixedDelta);
    if (vehicle.groundedWheels() < 3 || vehicle.speedKmh() < 10) state.SkipWithError("the vehicle is not driving");
}

void PhysicsFrameWithOneVehicle(benchmark::State& state) { drive(state, false); }
BENCHMARK(PhysicsFrameWithOneVehicle)->Iterations(20000);

void PhysicsFrameWithOneVehicleAndItsControls(benchmark::State& state) { drive(state, true); }
BENCHMARK(PhysicsFrameWithOneVehicleAndItsControls)->Iterations(20000);

}  // namespace
