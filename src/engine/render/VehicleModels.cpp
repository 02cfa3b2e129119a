/*
 * Assembles the truck's meshes from scaled boxes and cylinders, each with its own colour and a
 * tint saying how far the object's colour shows through. truck() joins truckBody() and wheel() at
 * the shared wheel positions, which also place the mudguards.
 */
#include "engine/render/VehicleModels.h"

namespace engine::shapes {
namespace {

constexpr Vec3 kChassis{0.22f, 0.23f, 0.26f};
constexpr Vec3 kGlass{0.28f, 0.45f, 0.6f};
constexpr Vec3 kLamp{1.0f, 0.95f, 0.7f};
constexpr Vec3 kTyre{0.13f, 0.13f, 0.15f};
constexpr Vec3 kHub{0.78f, 0.8f, 0.84f};

void addBox(Mesh& m, Vec3 centre, Vec3 size, Vec3 color, float tint) {
    m.append(box(), Mat4::trs(centre, {}, size), color, tint);
}

}  // namespace

Mesh truckBody() {
    Mesh m;
    addBox(m, {0, 0.7f, 0.05f}, {1.8f, 0.3f, 4.6f}, kChassis, 0);
    addBox(m, {0, 1.5f, 1.55f}, {2.0f, 1.3f, 1.5f}, {1, 1, 1}, 1);             // cab
    addBox(m, {0, 2.2f, 1.45f}, {1.9f, 0.14f, 1.3f}, {1, 1, 1}, 1);            // cab roof
    // The glass reaches z 2.33 and the cab's front ends at 2.30; the small step keeps the two
    // surfaces from fighting for the same depth. The side windows stand out 0.02 on each side
    // likewise.
    addBox(m, {0, 1.75f, 2.31f}, {1.7f, 0.55f, 0.04f}, kGlass, 0);             // windscreen
    addBox(m, {0, 1.75f, 1.6f}, {2.04f, 0.45f, 0.9f}, kGlass, 0);              // side windows
    addBox(m, {0, 1.75f, -0.85f}, {2.1f, 1.8f, 2.9f}, {1, 1, 1}, 0.35f);        // cargo box
    addBox(m, {0, 0.8f, 2.37f}, {2.0f, 0.25f, 0.16f}, kChassis, 0);            // bumper
    for (float x : {-0.72f, 0.72f}) addBox(m, {x, 1.05f, 2.31f}, {0.32f, 0.18f, 0.06f}, kLamp, 0);
    // Each guard's underside lies at 0.94, just 0.04 above the top of the tyre at 0.9.
    for (Vec3 w : kTruckWheelPositions)                                         // mudguards
        addBox(m, {w.x * 1.02f, w.y + kTruckWheelRadius + 0.08f, w.z}, {0.42f, 0.08f, 1.05f}, kChassis, 0);
    return m;
}

Mesh wheel() {
    Mesh m;
    const Quat axleAlongX = Quat::axisAngle({0, 0, 1}, 90);
    const float d = 2 * kTruckWheelRadius;
    m.append(cylinder(), Mat4::trs({}, axleAlongX, {d, 0.36f, d}), kTyre, 0);
    // The hub is 0.02 wider than the tyre, so it shows on both faces.
    m.append(cylinder(), Mat4::trs({}, axleAlongX, {d * 0.55f, 0.38f, d * 0.55f}), kHub, 0);
    return m;
}

Mesh truck() {
    Mesh m = truckBody();
    const Mesh w = wheel();
    for (Vec3 at : kTruckWheelPositions) m.append(w, Mat4::translation(at));
    return m;
}

}  // namespace engine::shapes
