// The built-in meshes: closed, facing outwards, and the truck's proportions.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/VehicleModels.h"

using namespace engine;

namespace {

// Signed volume by the divergence theorem: the true volume when every
// triangle winds with its normal pointing out of a closed solid.
float signedVolume(const Mesh& m) {
    float v = 0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3)
        v += dot(m.vertices[m.indices[i]].position,
                 cross(m.vertices[m.indices[i + 1]].position, m.vertices[m.indices[i + 2]].position)) / 6;
    return v;
}

// Triangles whose winding disagrees with the normals they carry.
int misfacing(const Mesh& m) {
    int wrong = 0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const MeshVertex& a = m.vertices[m.indices[i]];
        const MeshVertex& b = m.vertices[m.indices[i + 1]];
        const MeshVertex& c = m.vertices[m.indices[i + 2]];
        const Vec3 n = cross(b.position - a.position, c.position - a.position);
        for (const MeshVertex* v : {&a, &b, &c})
            if (dot(n, v->normal) <= 0) ++wrong;
    }
    return wrong;
}

}  // namespace

TEST(MeshTest, EveryMeshFacesOutwards) {
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(EnumNames<MeshKind>::names[k]);
        const Mesh& m = meshOf(static_cast<MeshKind>(k));
        ASSERT_FALSE(m.indices.empty());
        EXPECT_EQ(misfacing(m), 0);
        for (const MeshVertex& v : m.vertices) EXPECT_NEAR(v.normal.length(), 1, 1e-4);
    }
}

TEST(MeshTest, UnitShapesAreClosedAndOneUnitAcross) {
    const float polygon24 = 12 * 0.25f * std::sin(2 * kPi / 24);  // area of the 24-sided cylinder's cap
    const std::pair<MeshKind, float> solids[] = {{MeshKind::Box, 1}, {MeshKind::Ramp, 0.5f}, {MeshKind::Cylinder, polygon24}};
    for (auto [kind, volume] : solids) {
        SCOPED_TRACE(EnumNames<MeshKind>::names[static_cast<int>(kind)]);
        const Mesh& m = meshOf(kind);
        EXPECT_NEAR(signedVolume(m), volume, 1e-4);
        EXPECT_EQ(m.boundsMin(), (Vec3{-0.5f, -0.5f, -0.5f}));
        EXPECT_EQ(m.boundsMax(), (Vec3{0.5f, 0.5f, 0.5f}));
    }
    const Mesh& plane = meshOf(MeshKind::Plane);
    EXPECT_EQ(plane.boundsMin().y, 0);
    EXPECT_EQ(plane.boundsMax().y, 0);
    EXPECT_EQ(plane.vertices[0].normal, (Vec3{0, 1, 0}));
}

TEST(MeshTest, TheTruckStandsOnTheGroundFacingForwardOnItsWheels) {
    const Mesh& truck = meshOf(MeshKind::Truck);
    EXPECT_NEAR(truck.boundsMin().y, 0, 1e-4);  // tyres touch y = 0
    EXPECT_GT(truck.boundsMax().z, 2.3f);       // the cab and bumper lead
    EXPECT_NEAR(truck.boundsMax().x, -truck.boundsMin().x, 1e-4);
    EXPECT_GT(signedVolume(truck), signedVolume(meshOf(MeshKind::TruckBody)));

    const Mesh& wheel = meshOf(MeshKind::Wheel);
    EXPECT_NEAR(wheel.boundsMax().y, shapes::kTruckWheelRadius, 1e-3);
    EXPECT_NEAR(wheel.boundsMax().z, shapes::kTruckWheelRadius, 1e-3);
    EXPECT_LT(wheel.boundsMax().x, 0.25f);  // the axle runs along x
    // Only the painted parts take the object's colour.
    int tinted = 0, fixed = 0;
    for (const MeshVertex& v : truck.vertices) (v.tint > 0 ? tinted : fixed)++;
    EXPECT_GT(tinted, 0);
    EXPECT_GT(fixed, 0);
    for (const MeshVertex& v : wheel.vertices) EXPECT_EQ(v.tint, 0);
}
