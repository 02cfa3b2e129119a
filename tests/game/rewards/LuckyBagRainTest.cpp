// The lucky-bag rain: opened from its bag, it rains tappable bags for 20 s
// of real time while the game runs at 1 %; btnMax taps ask for the video
// once and clear the sky, and with too few taps it ends by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "LuckyBagFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/rewards/FDYPanel.h"
#include "game/ui/UIManagerK.h"

using namespace game;

namespace {

class LuckyBagRainTest : public lucky_bag_test::LuckyBagTest {
protected:
    void SetUp() override {
        LuckyBagTest::SetUp();
        startOperation("Lucky bag rain");
        panel = UIManagerK::Instance().GetPanel<FDYPanel>();
        ASSERT_NE(panel, nullptr);
    }
    void openRain() {
        ASSERT_TRUE(tap("FDYPanel/openBtn"));
        frames(1);
    }
    // A tap on the top-most falling bag.
    bool tapABag() { return !bags().empty() && tap("FDBtn"); }
    FDYPanel* panel = nullptr;
};

TEST_F(LuckyBagRainTest, TheBagOpensTheRainAndTheCountdownStartsAtNineteen) {
    EXPECT_TRUE(log.contains("福袋雨事件处理"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
    EXPECT_TRUE(shown("FDYPanel/OpenForm"));
    EXPECT_FALSE(shown("FDYPanel/FDYForm"));
    EXPECT_TRUE(bags().empty());
    openRain();
    EXPECT_FALSE(shown("FDYPanel/OpenForm"));
    EXPECT_TRUE(shown("FDYPanel/FDYForm"));
    EXPECT_EQ(textOf("FDYPanel/timeText"), "19");
    EXPECT_EQ(bags().size(), 1u);
    run(1.0);
    EXPECT_EQ(textOf("FDYPanel/timeText"), "18");
    EXPECT_EQ(errors(), "");
}

TEST_F(LuckyBagRainTest, BagsCycleThroughTheSpawnPointsAtScalesWithinBounds) {
    panel->rainAnime->italicPostions = {{-300, 640, 0}, {0, 640, 0}, {300, 640, 0}};
    openRain();
    std::vector<float> startXs;
    std::vector<engine::Ref<engine::GameObject>> seen;
    while (startXs.size() < 5) {
        for (engine::GameObject* bag : bags()) {
            if (std::find(seen.begin(), seen.end(), bag) != seen.end()) continue;
            seen.emplace_back(bag);
            // It may have begun to fall: down and left alike, from y 640.
            const engine::Vec3 at = bag->transform().localPosition();
            startXs.push_back(std::round(at.x + (640 - at.y)));
            const float s = bag->transform().localScale().x;
            EXPECT_GE(s, 0.8f);
            EXPECT_LE(s, 1.2f);
        }
        frames(1);
    }
    EXPECT_EQ(startXs, (std::vector<float>{-300, 0, 300, -300, 0}));
    // Each falls DidLine on real time although the game is slowed, in at most 4 s.
    engine::Ref<engine::GameObject> first = bags().front();
    run(4.1);
    EXPECT_FALSE(first);
}

TEST_F(LuckyBagRainTest, InTheStraightModeBagsFallStraightDownAndLeaveTheList) {
    RainAnime& rain = *panel->rainAnime;
    rain.DownType = false;
    rain.downPostions = {{-200, 640, 0}, {200, 640, 0}};
    openRain();
    rain.createSpeed = 100;  // after the second bag, no more for a while
    run(0.5);
    ASSERT_EQ(bags().size(), 2u);
    for (engine::GameObject* bag : bags()) {
        const float x = bag->transform().localPosition().x;
        EXPECT_TRUE(x == -200 || x == 200) << x;
    }
    EXPECT_EQ(rain.buttons.size(), bags().size());
    run(4.5);
    EXPECT_FALSE(log.contains("红包雨结束"));
    EXPECT_TRUE(bags().empty());
    EXPECT_TRUE(rain.buttons.empty());
}

TEST_F(LuckyBagRainTest, WithNoTapTheRainEndsAfterTwentySecondsWithNothing) {
    openRain();
    run(19.5);
    EXPECT_FALSE(log.contains("红包雨结束"));
    EXPECT_FALSE(bags().empty());
    run(1);
    EXPECT_TRUE(log.contains("红包雨结束"));
    EXPECT_TRUE(bags().empty());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    run(1);
    EXPECT_EQ(panelStates(), "");
    EXPECT_EQ(engine::GameObject::findWithTag("FDY"), nullptr);
    EXPECT_EQ(callsStartingWith("ADShowVideo"), 0);
    EXPECT_TRUE(prizeLines().empty());
    EXPECT_EQ(errors(), "");
}

TEST_F(LuckyBagRainTest, EnoughTappedBagsAskForOneVideoAndClearTheSky) {
    panel->btnMax = 3;
    openRain();
    for (int tapped = 1; tapped <= 3; ++tapped) {
        run(0.5);
        const std::size_t before = bags().size();
        ASSERT_TRUE(tapABag());
        EXPECT_TRUE(log.contains("福袋雨:" + std::to_string(tapped)));
        if (tapped < 3) {
            EXPECT_LT(bags().size(), before + 1);  // the tapped one went
        }
    }
    EXPECT_EQ(callsStartingWith("ADShowVideo Lucky bag rain"), 1);
    EXPECT_EQ(callsStartingWith("onVibrateShort"), 3);
    EXPECT_TRUE(bags().empty());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Nothing more falls while the panel fades, and no second video.
    run(2);
    EXPECT_TRUE(bags().empty());
    EXPECT_EQ(panelStates(), "");
    send("callMsg", "ok");
    run(1);
    expectOnePrizePaid();
    EXPECT_EQ(callsStartingWith("ADShowVideo"), 1);
    EXPECT_EQ(errors(), "");
}

TEST_F(LuckyBagRainTest, ClosingTakesTheFallingBagsAlong) {
    startOperation("Lucky bag rain");  // twice: one panel, two templates
    EXPECT_EQ(engine::GameObject::findGameObjectsWithTag("FDY").size(), 2u);
    openRain();
    run(6);
    ASSERT_FALSE(bags().empty());
    ASSERT_TRUE(tap("FDYPanel/closeBtn"));
    EXPECT_TRUE(bags().empty());
    run(2);
    EXPECT_TRUE(bags().empty());
    EXPECT_EQ(panelStates(), "");
    EXPECT_EQ(callsStartingWith("ADShowVideo"), 0);
    EXPECT_TRUE(engine::GameObject::findGameObjectsWithTag("FDY").empty());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
