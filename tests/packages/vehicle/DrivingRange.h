#pragma once
#include <string>

namespace testing_support {

// The vehicle tests' ground: a flat strip 2 km long whose top is at y = 0,
// and 40 m ahead of the start a ramp (10 m wide) that climbs 4 m over 15 m.
inline const char* kDrivingRange = R"({"name": "DrivingRange", "children": [
  {"name": "Ground", "transform": {"position": [0, -0.5, 900]},
   "components": [{"type": "BoxCollider", "size": [400, 1, 2000]}]},
  {"name": "Ramp", "transform": {"position": [30, 0, 40]},
   "components": [{"type": "MeshCollider", "vertices": [
     [-5, 0, 0], [5, 0, 0], [-5, 0, 15], [5, 0, 15], [-5, 4, 15], [5, 4, 15],
     [-5, 0, 25], [5, 0, 25], [-5, 4, 25], [5, 4, 25]]}]}
]})";

// A vehicle at rest on the range: a 1.8 x 0.6 x 4 m body on four wheels,
// with WheelFL ... WheelRR objects for the wheels. `controller` adds fields
// to the VehicleController ("\"topSpeed\": 60, ").
inline std::string vehicleJson(float mass, const std::string& controller = "", float x = 0, float z = 0,
                               const std::string& name = "Truck") {
    return R"({"name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(x) + ", 0.8, " + std::to_string(z) +
           R"(]}, "components": [
      {"type": "BoxCollider", "size": [1.8, 0.6, 4]},
      {"type": "Rigidbody", "mass": )" + std::to_string(mass) + R"(},
      {"type": "VehicleController", )" + controller + R"("halfTrack": 0.8}],
    "children": [{"name": "WheelFL"}, {"name": "WheelFR"}, {"name": "WheelRL"}, {"name": "WheelRR"}]})";
}

}  // namespace testing_support
