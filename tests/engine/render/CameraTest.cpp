// Cameras: which one is main, following a target, and scene data.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "RenderExpect.h"
#include "RenderTestPictures.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;
using testing_support::expectNear;

namespace {

// Tests the choice of the main camera, the follow movement and the loading of render components
// from scene data.
class CameraTest : public testing_support::EngineTest {
protected:
    Camera& camera(const char* name) { return GameObject::create(name).addComponent<Camera>(); }
};

}  // namespace

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabledOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = camera("First");
    Camera& tagged = camera("Tagged");
    // With no tag set, the camera created first wins.
    EXPECT_EQ(Camera::main(), &first);
    tagged.gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    // A disabled camera loses its claim even with the tag. It stays disabled below, so switching
    // off First's object leaves no candidate.
    tagged.setEnabled(false);
    EXPECT_EQ(Camera::main(), &first);
    first.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, FollowsBehindItsTargetEasingAndLookingAtIt) {
    GameObject& truck = GameObject::create("Truck");
    truck.transform().setPosition({10, 0, 5});
    truck.transform().setLocalEulerAngles({0, 90, 0});  // facing +x
    Camera& cam = camera("Camera");
    cam.target = &truck.transform();
    frames(1);  // the first frame puts it in place at once
    expectNear(cam.transform().position(), {10 - cam.followDistance, cam.followHeight, 5});
    // The camera looks along its own +z, which must point at a spot lookHeight above the target
    // and not at the target's origin.
    expectNear(cam.transform().rotation().rotate({0, 0, 1}),
               normalized(Vec3{10, cam.lookHeight, 5} - cam.transform().position()));

    truck.transform().setPosition({20, 0, 5});
    frames(1);
    // The share of the remaining way covered in one frame of 1/60 s.
    const float eased = 1 - std::exp(-cam.followDamping / 60);
    // The goal moved from x = 1 to x = 11. Both numbers rest on a default followDistance of 9 (10
    // - 9 and 20 - 9), so a new default means new numbers here.
    EXPECT_NEAR(cam.transform().position().x, 1 + 10 * eased, 1e-3);
    // Zero means no easing at all. The formula above would give a share of 0 and a camera that
    // stands still, yet it must arrive in one frame.
    cam.followDamping = 0;
    frames(1);
    EXPECT_NEAR(cam.transform().position().x, 11, 1e-3);

    // Pointing up, the truck has no heading on the ground to follow. Damping is still 0, so the
    // new place is reached at once.
    truck.transform().setLocalEulerAngles({-90, 0, 0});  // nose straight up: follow from behind along +z
    frames(1);
    expectNear(cam.transform().position(), {20, cam.followHeight, 5 - cam.followDistance});
    // The camera's target still refers to the destroyed truck, and the frames that follow must
    // cope with that.
    destroy(&truck);
    frames(2);  // a gone target leaves the camera where it was
    expectNear(cam.transform().position(), {20, cam.followHeight, 5 - cam.followDistance});
}

TEST_F(CameraTest, SceneDataSetsCamerasMeshesAndLights) {
    // The atlas has to be there before the prefab is loaded, because the mesh names its sprite
    // Test/green.
    testing_support::addTestAtlas(engine());
    AssetStore::current().addMemoryAsset("Prefabs/Yard", "json", R"({
        "name": "Yard", "children": [
          {"name": "Truck", "components": [{"type": "MeshRenderer", "mesh": "Truck", "color": "#FF8000",
                                             "texture": "Test/green", "castShadows": false}]},
          {"name": "Cam", "transform": {"position": [0, 3, -9]}, "components": [{"type": "Camera",
              "orthographic": true, "orthographicSize": 7.5, "fieldOfView": 50, "nearClipPlane": 0.5,
              "farClipPlane": 300, "backgroundColor": "#102030", "depth": 2, "target": "@Truck",
              "followDistance": 6, "followHeight": 2, "followDamping": 3, "lookHeight": 1,
              "fog": true, "fogColor": "#C0D0E0", "fogStart": 20, "fogEnd": 90}]},
          {"name": "Sun", "transform": {"rotation": [50, 30, 0]}, "components": [{"type": "Light",
              "color": "#FFF0E0", "intensity": 0.9, "ambientColor": "#405060", "shadowStrength": 0.3}]}]})");
    // Drops what the setup logged, so the count below covers the loading alone.
    log.clear();
    GameObject* yard = instantiate("Prefabs/Yard");
    ASSERT_NE(yard, nullptr);
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
    const auto* mesh = yard->findDescendant("Truck")->getComponent<MeshRenderer>();
    EXPECT_EQ(mesh->mesh, MeshKind::Truck);
    EXPECT_EQ(mesh->texture, Resources::load<Sprite>("Test/green"));
    EXPECT_FALSE(mesh->castShadows);
    const auto* cam = yard->findDescendant("Cam")->getComponent<Camera>();
    EXPECT_TRUE(cam->orthographic);
    // 7.5 is exact in binary, so plain equality will do; 0.9 and 0.3 below are not and get the
    // float comparison.
    EXPECT_EQ(cam->orthographicSize, 7.5f);
    // "@Truck" in the data names another object of the same prefab and must end up as that
    // object's Transform.
    EXPECT_EQ(cam->target.get(), &yard->findDescendant("Truck")->transform());
    EXPECT_EQ(cam->depth, 2);
    EXPECT_TRUE(cam->fog);
    EXPECT_EQ(cam->fogEnd, 90);
    const auto* sun = yard->findDescendant("Sun")->getComponent<Light>();
    EXPECT_FLOAT_EQ(sun->intensity, 0.9f);
    EXPECT_FLOAT_EQ(sun->shadowStrength, 0.3f);
    // A light shines along its object's +z, so its direction follows from the rotation alone.
    expectNear(sun->direction(), Quat::euler({50, 30, 0}).rotate({0, 0, 1}));
}
