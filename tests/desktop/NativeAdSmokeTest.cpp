// The development host's sample ads in the window under Xvfb: their
// pictures come from its loopback server, and the video ad's cover plays the
// ad canvas's clip when its play button is pressed. The screenshots are kept
// (TRUCK_SCREENSHOTS).
#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include "DevHost.h"
#include "DevOverlay.h"
#include "EngineFixture.h"
#include "ReferenceImage.h"
#include "SamplePictureServer.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/platform/desktop/DesktopRunner.h"
#include "engine/platform/desktop/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetPath.h"
#include "game/host/ADCanvasIconInfo.h"
#include "game/host/ADCanvasInfo.h"

namespace {

using testing_support::screenshotFolder;

// A pixel near the top-left corner of a widget (inside it), as captured.
const std::uint8_t* nearTopLeft(const engine::Pixels& p, const engine::GameObject& widget) {
    // The rectangle's y grows upwards while picture rows count from the top, hence the flip. With
    // x 100, y 200, width 300 and height 100 in a picture 540 high, this reads column 112 and row
    // 540 - 292 = 248, eight rows below the widget's top edge at row 240.
    const engine::Rect r = engine::rectTransformOf(widget)->worldRect();
    return p.at(static_cast<int>(r.x + r.width * 0.04f), p.height - static_cast<int>(r.y + r.height * 0.92f));
}

bool skyBlue(const std::uint8_t* px) {  // the clip's sky, 8f d3 ff
    // The bytes are promoted to int before the subtraction, so a darker channel gives a negative
    // difference and not a wrapped one.
    return std::abs(px[0] - 0x8f) < 8 && std::abs(px[1] - 0xd3) < 8 && std::abs(px[2] - 0xff) < 8;
}

TEST(NativeAdSmokeTest, TheSampleVideoAdDrawsItsPosterThenPlaysItsClip) {
    // Declared before the runner and therefore destroyed after it, so the server is still there
    // for as long as the engine may ask for pictures.
    auto server = desktop::SamplePictureServer::start(TRUCK_SAMPLE_PICTURES, {desktop::kSamplePicture, desktop::kSampleIcon});
    ASSERT_TRUE(server);
    testing_support::TempFolder data;
    engine::EngineConfig config;
    config.dataFolder = data.path();
    auto runner = engine::DesktopRunner::open({.title = "ads", .width = 960, .height = 540}, std::move(config));
    ASSERT_TRUE(runner) << "no window: run under xvfb-run";
    auto& overlay = desktop::DevOverlay::create();
    engine::HostBinding::current().install<desktop::DevHost>(
        desktop::DevHost::Settings{.sampleNativeAds = true, .samplePictures = server->baseUrl()}, overlay);
    // The receiver here is the game's own component, so the answers go the whole way from the host
    // to the drawn ad.
    engine::AssetStore::current().addMemoryAsset("Test/Receiver", "json",
                                                 R"({"name": "ClientIdeMessage", "components": [{"type": "ClientIdeMessage"}]})");
    ASSERT_TRUE(engine::instantiate("Test/Receiver"));
    runner->frame();
    engine::HostBinding::current().call("TestADShowNative", "101");
    engine::HostBinding::current().call("showIconNavtive", "1");

    game::ADCanvasInfo* view = nullptr;
    game::ADCanvasIconInfo* icon = nullptr;
    const double until = glfwGetTime() + 10;
    // The canvas may not exist yet, so it is looked up again in each round. Both pointers are set
    // in the same pass, and testing view first keeps icon from being read before that.
    while (!(view && view->Advideo->sprite && icon->Icon_miniAdImage->sprite) && glfwGetTime() < until) {
        runner->frame();
        runner->present();
        if (engine::GameObject* canvas = engine::findWidget("AdCanvas", true)) {
            view = canvas->getComponent<game::ADCanvasInfo>();
            icon = canvas->getComponent<game::ADCanvasIconInfo>();
        }
    }
    ASSERT_TRUE(view && view->Advideo->sprite && icon->Icon_miniAdImage->sprite) << "the sample pictures did not arrive";
    runner->frame();
    const engine::Pixels poster = runner->capture();
    EXPECT_TRUE(engine::writePng(poster, screenshotFolder() / "desktop-native-ad-poster.png"));
    // The poster must differ from the sky at this point, or the same check after the click would
    // prove nothing.
    EXPECT_FALSE(skyBlue(nearTopLeft(poster, view->Advideo->gameObject())));

    engine::findWidget("AdVideoGroup/Func", true)->getComponent<engine::Button>()->onClick.emit();
    // Fixed steps make the clip's progress independent of the machine's speed: with the frame
    // after the loop, eleven steps come to about 0.18 seconds.
    for (int i = 0; i < 10; ++i) {
        runner->frame(1.0 / 60);
        runner->present();
    }
    runner->frame(1.0 / 60);
    const engine::Pixels playing = runner->capture();
    EXPECT_TRUE(engine::writePng(playing, screenshotFolder() / "desktop-native-ad-playing.png"));
    EXPECT_TRUE(skyBlue(nearTopLeft(playing, view->Advideo->gameObject())));
    // This depends on the steps above; another count or step length can land on a different
    // picture of the clip.
    EXPECT_EQ(view->Advideo->sprite, engine::Resources::load<engine::Sprite>("UI/Sprites/adclip_1"));
}

}  // namespace
