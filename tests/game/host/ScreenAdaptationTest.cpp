// The receiver fits every active canvas scaler to the screen shape, after
// each scene load and when the host asks.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

using namespace game;
using engine::LogLevel;

namespace {

class ScreenAdaptationTest : public host_test::HostTest {
protected:
    engine::CanvasScaler& canvas(bool active = true) {
        engine::AssetStore::current().addMemoryAsset("Test/canvas", "json",
                                         R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"},
            {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}]})");
        engine::GameObject& o = *engine::instantiate("Test/canvas");
        o.setActive(active);
        return *o.getComponent<engine::CanvasScaler>();
    }
};

TEST_F(ScreenAdaptationTest, TallScreensMatchWidthWideOnesHeight) {
    auto& scaler = canvas();
    auto& hidden = canvas(false);
    send("AdjustCanvasScalers", "1080_2400");
    EXPECT_EQ(scaler.matchWidthOrHeight(), 0);
    EXPECT_EQ(hidden.matchWidthOrHeight(), 0.5f);  // inactive canvases are left alone
    EXPECT_TRUE(log.contains("Canvas ReferenceResolution: (1920, 1080)"));
    send("AdjustCanvasScalers", "2400_1080");
    EXPECT_EQ(scaler.matchWidthOrHeight(), 1);
}

TEST_F(ScreenAdaptationTest, WithoutSizeTheScreenDecidesAndEverySceneLoadAdapts) {
    auto& scaler = canvas();
    engine::dontDestroyOnLoad(scaler.gameObject());
    frames(1);  // the receiver starts listening
    engine::Screen::setSize(720, 1280);
    EXPECT_TRUE(log.contains("Window resized to: 720x1280"));
    send("AdjustCanvasScalers", "");
    EXPECT_EQ(scaler.matchWidthOrHeight(), 0);
    scaler.setMatchWidthOrHeight(0.5f);
    engine().scenes().registerScene("Next", [](engine::Scene&) {});
    engine::SceneManager::loadScene("Next");
    frames(1);
    EXPECT_EQ(scaler.matchWidthOrHeight(), 0);
}

// The orthographic size recorded at a scene load grows on narrower screens
// so the design width stays in view, and never shrinks below the record.
TEST_F(ScreenAdaptationTest, TheMainOrthographicCameraKeepsTheDesignWidthInView) {
    frames(1);  // the receiver starts listening
    engine().scenes().registerScene("Level", [](engine::Scene&) {
        auto& camera = engine::GameObject::create("Main Camera").addComponent<engine::Camera>();
        camera.gameObject().setTag("MainCamera");
        camera.orthographic = true;
        camera.orthographicSize = 5;
    });
    engine::SceneManager::loadScene("Level");
    frames(1);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(ClientIdeMessage::OldorthographicSize, 5);
    send("AdjustCanvasScalers", "1080_2400");
    EXPECT_NEAR(camera->orthographicSize, 5 * (1920.0f / 1080) / (1080.0f / 2400), 1e-3);  // about 19.75
    send("AdjustCanvasScalers", "2400_1080");
    EXPECT_EQ(camera->orthographicSize, 5);
    camera->orthographic = false;
    camera->orthographicSize = 7;
    send("AdjustCanvasScalers", "1080_2400");
    EXPECT_EQ(camera->orthographicSize, 7);  // a perspective camera is left alone
}

// The first scene has loaded before the receiver listens: until the next
// load records a size, there is nothing to grow the camera from.
TEST_F(ScreenAdaptationTest, TheCameraIsLeftAloneUntilASizeIsRecorded) {
    auto& camera = engine::GameObject::create("Main Camera").addComponent<engine::Camera>();
    camera.gameObject().setTag("MainCamera");
    camera.orthographic = true;
    camera.orthographicSize = 5;
    ASSERT_EQ(ClientIdeMessage::OldorthographicSize, 0);
    for (const char* payload : {"1080_2400", "2400_1080", ""}) {
        send("AdjustCanvasScalers", payload);
        EXPECT_EQ(camera.orthographicSize, 5) << payload;
    }
}

TEST_F(ScreenAdaptationTest, SizesThatAreNoPixelSizesAreRefused) {
    auto& scaler = canvas();
    for (const char* payload : {"1080", "1080x2400", "a_b", "0_100", "100_-5", "_", "99999999999_1"}) {
        log.clear();
        send("AdjustCanvasScalers", payload);
        EXPECT_TRUE(log.contains(LogLevel::Error, "AdjustCanvasScalers")) << payload;
        EXPECT_EQ(scaler.matchWidthOrHeight(), 0.5f) << payload;
    }
    send("AdjustCanvasScalers", "1080_2400_extra");
    EXPECT_EQ(scaler.matchWidthOrHeight(), 0);
}

}  // namespace
