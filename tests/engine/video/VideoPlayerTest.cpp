/*
 * Plays short clips of still pictures on an Image and checks which sprite is on it after a given
 * number of 1/60 s frames. The fixture puts a poster on the image and gives the player a
 * four-frame clip; play covers the poster, and stopping, ending, disabling or changing the clip
 * brings it back. The later tests load clips and a player from JSON, where a clip loads completely
 * or not at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace {

using namespace engine;

// 2 × 2 pixels of 4 bytes. Each call makes a sprite of its own, and the tests tell sprites apart
// by pointer.
std::shared_ptr<const Sprite> picture(std::uint8_t shade) {
    return Sprite::fromPixels(2, 2, std::vector<std::uint8_t>(16, shade));
}

class VideoPlayerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (std::uint8_t i = 0; i < 4; ++i) clipFrames.push_back(picture(static_cast<std::uint8_t>(10 + i)));
        clip = VideoClip::fromFrames(clipFrames, 10);  // four frames of 0.1 s
        GameObject& cover = GameObject::create("Cover");
        image = &cover.addComponent<Image>();
        // Put on before play, because the player restores what the image showed without it.
        image->sprite = poster;
        player = &cover.addComponent<VideoPlayer>();
        player->setClip(clip);
    }

    // The frame on the image, or -1 for the poster.
    int shown() const {
        // Compares pointers, not pixels. -2 stands for a sprite that is neither a clip frame nor
        // the poster, so a test expecting -1 does not pass by mistake.
        for (std::size_t i = 0; i < clipFrames.size(); ++i)
            if (image->sprite == clipFrames[i]) return static_cast<int>(i);
        return image->sprite == poster ? -1 : -2;
    }

    std::vector<std::shared_ptr<const Sprite>> clipFrames;
    std::shared_ptr<const VideoClip> clip;
    std::shared_ptr<const Sprite> poster = picture(200);
    Image* image = nullptr;
    VideoPlayer* player = nullptr;
};

TEST_F(VideoPlayerTest, StepsThroughTheFramesInRealTime) {
    struct Case {
        bool loop;
        float timeScale;
        int framesRun;  // of 1/60 s
        int expected;   // frame on the image, -1: the poster
        bool playing;
    };
    // The frame counts end in the middle of a clip frame, so rounding in the summed time cannot
    // tip a case over to its neighbour. For 141 frames: 2.35 s less five rounds of 0.4 s leaves
    // 0.35 s, which is frame 3.
    const Case cases[] = {
        {true, 1, 0, 0, true},     // the first frame at once
        {true, 1, 3, 0, true},     // 0.05 s
        {true, 1, 9, 1, true},     // 0.15 s
        {true, 1, 21, 3, true},    // 0.35 s: the last frame
        {true, 1, 27, 0, true},    // 0.45 s: round again
        {true, 1, 141, 3, true},   // 2.35 s: many rounds on
        {false, 1, 21, 3, true},   // the last frame holds to its end
        {false, 1, 27, -1, false}, // then the poster comes back
        {true, 0, 9, 1, true},     // a paused game's clip still plays
        {true, 4, 9, 1, true},     // and a fast one plays at its own rate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << ", scale " << c.timeScale << ", " << c.framesRun
                                        << " frames");
        // Set before play; the expected frames are the same at 0, 1 and 4, since the player does
        // not count in scaled game time.
        Time::setTimeScale(c.timeScale);
        player->loop = c.loop;
        ASSERT_TRUE(player->play());
        frames(c.framesRun);
        EXPECT_EQ(shown(), c.expected);
        EXPECT_EQ(player->isPlaying(), c.playing);
        // All cases share one player, so each has to end with the poster back. After the clip that
        // ran out, this also shows that stopping a stopped player does no harm.
        player->stop();
        EXPECT_EQ(shown(), -1);
    }
}

TEST_F(VideoPlayerTest, PlayRestartsAndStopOrDisablingBringsThePosterBack) {
    ASSERT_TRUE(player->play());
    frames(15);
    // 15 frames are 0.25 s, which is in the third picture.
    EXPECT_EQ(shown(), 2);
    ASSERT_TRUE(player->play());
    // Starting over shows the first picture at once, before another frame runs.
    EXPECT_EQ(shown(), 0);
    frames(1);
    player->gameObject().setActive(false);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(shown(), -1);
    EXPECT_FALSE(player->play());  // nothing plays on a hidden picture
    EXPECT_EQ(shown(), -1);
}

TEST_F(VideoPlayerTest, APictureThatArrivesWhilePlayingBecomesThePoster) {
    image->sprite = nullptr;  // the cover's download is still on its way
    ASSERT_TRUE(player->play());
    frames(3);
    const auto late = picture(90);
    image->sprite = late;
    frames(2);
    // Five frames are 0.083 s, still within the first picture. The player has noticed a sprite
    // that it did not set, put its own back and kept the new one for later.
    EXPECT_EQ(shown(), 0);  // the clip goes on over it
    player->stop();
    EXPECT_EQ(image->sprite, late);
}

TEST_F(VideoPlayerTest, NothingToPlayLeavesThePictureAndWarns) {
    player->setClip(nullptr);
    EXPECT_FALSE(player->play());
    frames(5);
    EXPECT_EQ(shown(), -1);
    // The one warning comes from play; the frames afterwards add none.
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);
}

TEST_F(VideoPlayerTest, AnotherClipStopsThePlayer) {
    ASSERT_TRUE(player->play());
    frames(9);
    // A new clip does not start by itself: the old one ends and the poster returns at once.
    player->setClip(VideoClip::fromFrames({picture(1)}, 5));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(shown(), -1);
}

TEST_F(VideoPlayerTest, ClipAssetsLoadTheirFramesOrNothing) {
    auto& store = AssetStore::current();
    store.addMemoryAsset("Test/Frame", "json", "");  // not a picture
    struct Case {
        const char* json;
        std::size_t count;  // 0: no clip
    };
    const Case cases[] = {
        {R"({"frames": ["UI/Sprites/white", "UI/Sprites/white"], "frameRate": 8})", 2},
        {R"({"frames": [], "frameRate": 8})", 0},
        {R"({"frames": ["UI/Sprites/white"], "frameRate": 0})", 0},
        {R"({"frames": ["UI/Sprites/white"], "frameRate": -3})", 0},
        {R"({"frames": ["UI/Sprites/white", "No/Such/Sprite"], "frameRate": 8})", 0},
        {R"({"frames": ["Test/Frame"], "frameRate": 8})", 0},
        {R"({"frameRate": 8})", 0},
        {R"([1, 2])", 0},
        {"not json", 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A path of its own for each case, so that no clip loaded earlier can answer for this one.
        const std::string path = "Test/Clip" + std::to_string(n++);
        store.addMemoryAsset(path, "json", c.json);
        // Emptied so that the error counted below belongs to this case.
        log.clear();
        auto loaded = Resources::load<VideoClip>(path);
        EXPECT_EQ(loaded ? loaded->frameCount() : 0u, c.count);
        if (!loaded) {
            EXPECT_GE(log.count(LogLevel::Error), 1u);
        }
    }
}

TEST_F(VideoPlayerTest, APrefabPlayerWithPlayOnAwakeStartsWithItsClip) {
    AssetStore::current().addMemoryAsset("Test/Clip", "json", R"({"frames": ["UI/Sprites/white"], "frameRate": 4})");
    AssetStore::current().addMemoryAsset("Prefabs/Screen", "json", R"({
        "name": "Screen",
        "components": [ { "type": "Image" },
                        { "type": "VideoPlayer", "clip": "Test/Clip", "loop": false, "playOnAwake": true } ] })");
    GameObject* screen = instantiate("Prefabs/Screen");
    ASSERT_TRUE(screen);
    auto* p = screen->getComponent<VideoPlayer>();
    ASSERT_TRUE(p && p->clip());
    EXPECT_FALSE(p->loop);
    EXPECT_TRUE(p->isPlaying());
    // Read before any frame has run: the player has already started while the prefab was being
    // instantiated. Loading the path again gives the same sprite object, so the pointers can be
    // compared.
    EXPECT_EQ(screen->getComponent<Image>()->sprite, Resources::load<Sprite>("UI/Sprites/white"));
    frames(16);  // 0.27 s: the one frame of 0.25 s is over
    EXPECT_FALSE(p->isPlaying());
    // This image had no sprite before the clip, so null is what comes back.
    EXPECT_EQ(screen->getComponent<Image>()->sprite, nullptr);
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

}  // namespace
