// What the 3-D pass gets: cameras in order, meshes, the light, blob shadows.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "RenderTestPictures.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SceneCollector.h"

using namespace engine;

namespace {

// Builds scenes from real game objects in a running engine, so collectScene() finds them as it
// would in a game.
class SceneCollectorTest : public testing_support::EngineTest {
protected:
    // Returns the renderer so that a test can go on to colour, texture or disable it, or reach its
    // object.
    MeshRenderer& mesh(MeshKind kind, Vec3 at) {
        GameObject& o = GameObject::create("Mesh");
        o.transform().setPosition(at);
        MeshRenderer& r = o.addComponent<MeshRenderer>();
        r.mesh = kind;
        return r;
    }
};

// For a case that casts nothing, halfExtent and alpha are not read.
struct ShadowCase {
    const char* what;
    MeshKind kind;
    Vec3 position, euler, scale;
    bool casts;
    Vec2 halfExtent;  // along world x and z
    float alpha;
};

}  // namespace

TEST_F(SceneCollectorTest, CamerasDrawInDepthOrderAndOnlyTheFirstClears) {
    mesh(MeshKind::Box, {0, 0, 0});
    // A box is in the scene, yet without a camera the mesh list stays empty.
    EXPECT_TRUE(collectScene(1.5f).meshes.empty());  // nothing to see with
    // The camera with the larger depth is created first, so creation order cannot pass for depth
    // order.
    Camera& later = GameObject::create("Later").addComponent<Camera>();
    later.depth = 3;
    Camera& first = GameObject::create("First").addComponent<Camera>();
    first.depth = -1;
    first.backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    first.transform().setPosition({0, 2, -5});
    // A disabled camera must not take a place in the list, hence two cameras below and not three.
    GameObject::create("Off").addComponent<Camera>().setEnabled(false);
    const SceneFrame frame = collectScene(1.5f);
    ASSERT_EQ(frame.cameras.size(), 2u);
    EXPECT_TRUE(frame.cameras[0].clearColor);
    EXPECT_EQ(frame.cameras[0].background, first.backgroundColor);
    EXPECT_EQ(frame.cameras[0].position, (Vec3{0, 2, -5}));
    // A second clear would wipe what the first camera drew.
    EXPECT_FALSE(frame.cameras[1].clearColor);
    // The product applies the view first and the projection second; 1.5 is the aspect ratio handed
    // to collectScene().
    EXPECT_EQ(frame.cameras[0].viewProjection.m, (first.projectionMatrix(1.5f) * first.viewMatrix()).m);
}

TEST_F(SceneCollectorTest, ActiveMeshesWithTheirTexturesAndTheSun) {
    testing_support::addTestAtlas(engine());
    GameObject::create("Camera").addComponent<Camera>();
    MeshRenderer& textured = mesh(MeshKind::Ramp, {1, 2, 3});
    textured.texture = Resources::load<Sprite>("Test/green");
    textured.color = {1, 0, 0, 1};
    // One box has its component disabled and the other its whole object inactive. Either is enough
    // to keep a mesh out, which leaves the ramp alone in the frame.
    mesh(MeshKind::Box, {0, 0, 0}).setEnabled(false);
    mesh(MeshKind::Box, {0, 0, 0}).gameObject().setActive(false);
    SceneFrame frame = collectScene(1);
    ASSERT_EQ(frame.meshes.size(), 1u);
    const MeshDraw& d = frame.meshes[0];
    EXPECT_EQ(d.mesh, MeshKind::Ramp);
    EXPECT_EQ(d.color, textured.color);
    EXPECT_EQ(d.texture, TextureSource::of(textured.texture));
    // The entry covers part of its page, so the draw must carry the entry's own region and not the
    // whole 0 to 1 range.
    EXPECT_EQ(d.uv.min, uvRectOf(*textured.texture).min);
    EXPECT_EQ(d.model.transformPoint({0, 0, 0}), (Vec3{1, 2, 3}));
    EXPECT_NEAR(frame.light.toLight.length(), 1, 1e-5);  // the default sun

    GameObject& sun = GameObject::create("Sun");
    // A pitch of 90 degrees turns the light's forward from +z to straight down. toLight points the
    // opposite way, from the scene to the light, so its y is 1.
    sun.transform().setLocalEulerAngles({90, 0, 0});
    Light& light = sun.addComponent<Light>();
    light.color = {1, 0.5f, 0, 1};
    light.intensity = 2;
    frame = collectScene(1);
    EXPECT_NEAR(frame.light.toLight.y, 1, 1e-5);  // shining down: the light is above
    // Intensity is already multiplied in: (1, 0.5, 0) · 2 = (2, 1, 0), so values above 1 are
    // allowed here.
    EXPECT_EQ(frame.light.color, (Vec3{2, 1, 0}));
}

TEST_F(SceneCollectorTest, BlobShadowsLieUnderSolidObjectsAndFadeWithHeight) {
    const float strength = 0.5f;
    // The shadow reaches 1.25 times as far as the box: a half side of 0.5 gives 0.625, and 3 / 2 ·
    // 1.25 gives 1.875. Height counts from the underside: a unit box centred at 2.5 has its bottom
    // at 2 and half the strength, while one centred at 8 is past the fade. The turned box shows
    // that the extents are measured in the world, after rotation.
    const ShadowCase cases[] = {
        {"a box resting on the ground", MeshKind::Box, {2, 0.5f, 3}, {}, {1, 1, 1}, true, {0.625f, 0.625f}, strength},
        {"half its fading height up", MeshKind::Box, {0, 2.5f, 0}, {}, {1, 1, 1}, true, {0.625f, 0.625f}, strength / 2},
        {"long along z, turned to lie along x", MeshKind::Box, {0, 0.5f, 0}, {0, 90, 0}, {1, 1, 3}, true,
         {1.875f, 0.625f}, strength},
        {"flat: no shadow", MeshKind::Plane, {0, 0, 0}, {}, {5, 1, 5}, false, {}, 0},
        {"under the ground", MeshKind::Box, {0, -2, 0}, {}, {1, 1, 1}, false, {}, 0},
        {"too high", MeshKind::Box, {0, 8, 0}, {}, {1, 1, 1}, false, {}, 0},
    };
    for (const ShadowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // appendBlobShadow() adds to the list it is given, so every case starts with an empty one.
        std::vector<ShadowVertex> out;
        appendBlobShadow(out, meshOf(c.kind), Mat4::trs(c.position, Quat::euler(c.euler), c.scale), strength);
        if (!c.casts) {
            EXPECT_TRUE(out.empty());
            continue;
        }
        // Two triangles of three vertices form the shadow's rectangle, without indices.
        ASSERT_EQ(out.size(), 6u);
        // The corners are reduced to their smallest and largest x and z, so the checks do not
        // depend on the order in which the vertices are written.
        Vec3 lo = out[0].position, hi = lo;
        for (const ShadowVertex& v : out) {
            // The blob lies just above the ground at y = 0, whatever the height of its box; in the
            // same plane the two would fight for the depth test.
            EXPECT_NEAR(v.position.y, 0.02f, 1e-5);
            EXPECT_NEAR(v.alpha, c.alpha, 1e-5);
            lo = {std::min(lo.x, v.position.x), 0, std::min(lo.z, v.position.z)};
            hi = {std::max(hi.x, v.position.x), 0, std::max(hi.z, v.position.z)};
        }
        EXPECT_NEAR((lo.x + hi.x) / 2, c.position.x, 1e-4);
        EXPECT_NEAR((lo.z + hi.z) / 2, c.position.z, 1e-4);
        EXPECT_NEAR((hi.x - lo.x) / 2, c.halfExtent.x, 1e-4);
        // halfExtent is two-dimensional: its y holds the extent along world z.
        EXPECT_NEAR((hi.z - lo.z) / 2, c.halfExtent.y, 1e-4);
    }
}
