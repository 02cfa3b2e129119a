#pragma once
#include <array>

#include "engine/render/Mesh.h"

namespace engine::shapes {

// The truck stands on y = 0 and faces +z, about 2 units wide and 5 long.
// Its cab is painted in the object's colour, its cargo box in a paler shade;
// chassis, windows, lights and tyres keep their own colours.
inline constexpr float kTruckWheelRadius = 0.45f;
// Wheel centres of the truck: front left, front right, rear left, rear right.
inline constexpr std::array<Vec3, 4> kTruckWheelPositions{
    {{-1.0f, kTruckWheelRadius, 1.6f}, {1.0f, kTruckWheelRadius, 1.6f}, {-1.0f, kTruckWheelRadius, -1.5f},
     {1.0f, kTruckWheelRadius, -1.5f}}};

// Without wheels, for vehicles whose wheels are objects of their own.
Mesh truckBody();
// A tyre with its hub, centred on the origin, axle along x, kTruckWheelRadius.
Mesh wheel();
// Body and wheels in one mesh (shop pictures, parked trucks).
Mesh truck();

}  // namespace engine::shapes
