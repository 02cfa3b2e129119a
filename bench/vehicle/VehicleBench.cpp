// Frame cost of the physics with one vehicle driving.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "DrivingRange.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "packages/vehicle/VehicleController.h"

using namespace engine;

namespace {

GameObject& spawn(const std::string& path, const std::string& json) {
    AssetStore::current().addMemoryAsset(path, "json", json);
    return *instantiate(path);
}

// One fixed step a frame: the driving range, a vehicle circling on it at full
// throttle and half lock (its suspension, four wheel rays and the tyres),
// clear of the ramp. Its circle wanders about a metre in four seconds, so a
// run is held to 400 s of driving, well inside the range.
void PhysicsFrameWithOneVehicle(benchmark::State& state) {
    auto engine = bench::makeEngine();
    spawn("bench/range", testing_support::kDrivingRange);
    GameObject& truck = spawn("bench/vehicle", testing_support::vehicleJson(1500, R"("topSpeed": 60, )", -100, 200));
    auto& vehicle = *truck.getComponent<vehicle::VehicleController>();
    vehicle.startEngine();
    vehicle.setThrottle(1);
    vehicle.setSteer(0.5f);
    for (int i = 0; i < 100; ++i) engine->tick(FrameTime::kFixedDelta);
    for (auto _ : state) engine->tick(FrameTime::kFixedDelta);
    if (vehicle.groundedWheels() < 3 || vehicle.speedKmh() < 10) state.SkipWithError("the vehicle left the range");
}
BENCHMARK(PhysicsFrameWithOneVehicle)->Iterations(20000);

}  // namespace
