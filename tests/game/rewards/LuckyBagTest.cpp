// The lucky bag and the apology bag: quick taps fill the bar, slow ones
// never do; the video is asked for once at the threshold with the panel
// gone at once, and a watched video pays one prize whenever it arrives.
#include <gtest/gtest.h>

#include <array>

#include "LuckyBagFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Slider.h"
#include "game/rewards/ApologizeFDPanel.h"
#include "game/rewards/FDPanel.h"
#include "game/progress/BrawnManager.h"
#include "game/rewards/LuckyBagPrizes.h"
#include "game/ui/MainPanel.h"
#include "game/ui/UIManagerK.h"

using namespace game;

namespace {

using lucky_bag_test::LuckyBagTest;
using panel_test::Arrival;

class FDPanelTest : public LuckyBagTest {
protected:
    void SetUp() override {
        LuckyBagTest::SetUp();
        startOperation("Random props");
        panel = UIManagerK::Instance().GetPanel<FDPanel>();
        ASSERT_NE(panel, nullptr);
    }
    // Quick taps on the tap button.
    void tapBag(int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(tap("FDPanel/openBtn"));
    }
    // Quick taps until the video is asked for; a tap takes two frames, so
    // the decay costs one more tap now and then.
    void tapUntilVideo() {
        for (int i = 0; i < 6 && callsStartingWith("ADShowVideo") == 0; ++i) tapBag(1);
        ASSERT_EQ(callsStartingWith("ADShowVideo Random props"), 1);
    }
    FDPanel* panel = nullptr;
};

TEST_F(FDPanelTest, TheHostsOperationShowsTheBagAndSlowsTheGame) {
    EXPECT_TRUE(log.contains("随机道具事件处理"));
    EXPECT_EQ(panelStates(), "FDPanel=shown");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
    EXPECT_NE(engine::GameObject::findWithTag("FD"), nullptr);
    EXPECT_GE(panel->btnMax, 3);
    EXPECT_LE(panel->btnMax, 7);
    // Exactly the chosen presentation, with its texts in the player's language.
    for (int i = 0; i < FDPanel::kPresentations; ++i)
        EXPECT_EQ(shown("FDPanel/FdTypeObj" + std::to_string(i)), i == panel->fdIndex) << i;
    EXPECT_EQ(textOf("FDPanel/fdBtnText"), "OPEN");
    EXPECT_EQ(errors(), "");
}

// The host may ask again while the bag is open: the one panel shows again
// and its picture rocks on one tween, not on one more for every ask.
TEST_F(FDPanelTest, AskedAgainWhileOpenThePictureRocksOnOneTween) {
    run(1);
    const std::size_t settled = engine::TweenSystem::current().running();
    for (int i = 0; i < 3; ++i) startOperation("Random props");
    run(1);
    EXPECT_EQ(panelStates(), "FDPanel=shown");
    EXPECT_EQ(engine::TweenSystem::current().running(), settled);
}

TEST_F(FDPanelTest, QuickTapsAskForTheVideoOnceAndTheBagGoesAtOnce) {
    panel->btnMax = 3;
    // Taps within one step of the decay: exactly btnMax of them.
    panel->onBtn();
    panel->onBtn();
    EXPECT_EQ(callsStartingWith("ADShowVideo"), 0);
    EXPECT_FLOAT_EQ(panel->fdSlider->value(), 2.0f / 3);
    panel->onBtn();
    EXPECT_EQ(callsStartingWith("ADShowVideo Random props"), 1);
    EXPECT_EQ(callsStartingWith("onVibrateShort"), 3);
    EXPECT_TRUE(log.contains("请求视频，需要制定类型 KOperate.LBR或KOperate.RP"));
    // Gone before any answer: full speed, template removed, panel fading.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(panelStates(), "FDPanel=hiding");
    frames(1);  // destruction waits for the end of the frame
    EXPECT_EQ(engine::GameObject::findWithTag("FD"), nullptr);
    // More taps while it fades ask for nothing more.
    tapBag(4);
    run(1);
    EXPECT_EQ(callsStartingWith("ADShowVideo"), 1);
    EXPECT_EQ(panelStates(), "");
}

TEST_F(FDPanelTest, TapsSlowerThanOneASecondNeverFillTheBar) {
    panel->btnMax = 3;
    for (int i = 0; i < 10; ++i) {
        tapBag(1);
        run(1.1);
    }
    EXPECT_EQ(callsStartingWith("ADShowVideo"), 0);
    EXPECT_LT(panel->fdSlider->value(), 0.34f);
    // And the bar never goes below empty.
    run(5);
    EXPECT_FLOAT_EQ(panel->btnNum, 0);
    EXPECT_FLOAT_EQ(panel->fdSlider->value(), 0);
}

TEST_F(FDPanelTest, AWatchedVideoPaysOnePrizeWheneverTheAnswerArrives) {
    for (Arrival arrival : panel_test::kArrivals) {
        SCOPED_TRACE(panel_test::nameOf(arrival));
        if (!UIManagerK::Instance().isRegistered("FDPanel")) startOperation("Random props");
        log.clear();
        resetBalance();
        UIManagerK::Instance().GetPanel<FDPanel>()->btnMax = 3;
        tapUntilVideo();
        switch (arrival) {
            case Arrival::AfterThePanelClosed: run(1); break;
            case Arrival::AfterASceneChange:
                engine::SceneManager::loadScene("Elsewhere");
                frames(2);
                break;
            default: break;
        }
        if (arrival != Arrival::Never) send("callMsg", "ok");
        if (arrival == Arrival::Twice) send("callMsg", "ok");
        run(1);
        if (arrival == Arrival::Never) {
            EXPECT_TRUE(prizeLines().empty());
            EXPECT_EQ(coinsGained() + staminaGained(), 0);
        } else {
            EXPECT_TRUE(log.contains("获得道具"));
            expectOnePrizePaid();
            EXPECT_NE(panelStates().find("TipsPanel=shown"), std::string::npos) << panelStates();
            ASSERT_TRUE(tap("TipsPanel/getBtn"));
            run(1);
        }
        EXPECT_EQ(errors(), "");
        host->clearCalls();
    }
}

// Taken from the tips panel over the main panel, the prize flies to its
// counter, which shows the new balance when it lands.
TEST_F(FDPanelTest, TheTakenPrizeFliesToItsCounterOnTheMainPanel) {
    engine::Prefs::setInt(MainPanel::firstValueName, 1);
    UIManagerK::Instance().ShowPanel<MainPanel>();
    run(0.5);
    const std::string coinsBefore = textOf("MainPanel/coins"), staminaBefore = textOf("MainPanel/brawns");
    panel->btnMax = 3;
    tapUntilVideo();
    send("callMsg", "ok");
    run(1);
    ASSERT_TRUE(tap("TipsPanel/getBtn"));
    EXPECT_EQ(textOf("MainPanel/coins"), coinsBefore);
    EXPECT_EQ(textOf("MainPanel/brawns"), staminaBefore);
    EXPECT_NE(engine::GameObject::find("PrizeFlight"), nullptr);
    run(1.5);
    EXPECT_EQ(engine::GameObject::find("PrizeFlight"), nullptr);
    EXPECT_EQ(textOf("MainPanel/coins"), std::to_string(BrawnManager::Instance().Coins()));
    EXPECT_EQ(textOf("MainPanel/brawns"), std::to_string(BrawnManager::Instance().Brawns()) + "/" + std::to_string(BrawnManager::BrawnsMax));
    EXPECT_NE(textOf("MainPanel/coins") + textOf("MainPanel/brawns"), coinsBefore + staminaBefore);
    EXPECT_EQ(errors(), "");
}

TEST_F(FDPanelTest, AFailedVideoPaysNothingAndSaysNothing) {
    panel->btnMax = 3;
    tapUntilVideo();
    send("callFail", "");
    run(1);
    EXPECT_TRUE(prizeLines().empty());
    EXPECT_EQ(callsStartingWith("ADShowAlert"), 0);
    EXPECT_EQ(panelStates(), "");
}

TEST_F(FDPanelTest, TheCloseButtonComesAfterFiveSecondsAndClosesWithNothing) {
    run(2);
    EXPECT_LT(panel->closeBtn->transform().localScale().x, 0.01f);
    tap("FDPanel/closeBtn");
    EXPECT_EQ(panelStates(), "FDPanel=shown");
    run(4.5);
    ASSERT_TRUE(tap("FDPanel/closeBtn"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::GameObject::findWithTag("FD"), nullptr);
    run(1);
    EXPECT_EQ(panelStates(), "");
    EXPECT_EQ(callsStartingWith("ADShowVideo"), 0);
}

// A bag the host opens over a paused level must leave it paused.
TEST_F(FDPanelTest, ClosingGivesBackTheSpeedTheGameHadBefore) {
    UIManagerK::Instance().HidePanel<FDPanel>();
    run(1);
    engine::Time::setTimeScale(0.01f);  // the pause panel's hold
    startOperation("Random props");
    UIManagerK::Instance().HidePanel<FDPanel>();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
}

class ApologyBagTest : public LuckyBagTest {};

// The video comes at two thirds of btnMax (integer division), the bar
// still showing taps out of btnMax.
TEST_F(ApologyBagTest, TheVideoComesAtTwoThirdsOfTheTaps) {
    struct Case {
        int btnMax, tapsToVideo;
    };
    for (Case c : {Case{7, 4}, Case{8, 4}, Case{9, 6}}) {
        SCOPED_TRACE(c.btnMax);
        host->clearCalls();
        auto* panel = UIManagerK::Instance().ShowPanel<ApologizeFDPanel>();
        frames(2);
        ASSERT_NE(panel, nullptr);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
        panel->btnMax = c.btnMax;
        panel->btnNum = 0;
        for (int i = 1; i < c.tapsToVideo; ++i) panel->onBtn();
        EXPECT_EQ(callsStartingWith("ADShowVideo"), 0);
        EXPECT_FLOAT_EQ(panel->fdSlider->value(), (c.tapsToVideo - 1) / static_cast<float>(c.btnMax));
        panel->onBtn();
        EXPECT_EQ(callsStartingWith("ADShowVideo Random props"), 1);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        run(1);
        EXPECT_EQ(panelStates(), "");
    }
}

TEST_F(ApologyBagTest, ItsPrizeIsStaminaOnly) {
    UIManagerK::Instance().ShowPanel<ApologizeFDPanel>();
    frames(2);
    UIManagerK::Instance().GetPanel<ApologizeFDPanel>()->btnMax = 7;
    for (int i = 0; i < 6 && callsStartingWith("ADShowVideo") == 0; ++i) ASSERT_TRUE(tap("ApologizeFDPanel/openBtn"));
    send("callMsg", "ok");
    run(1);
    EXPECT_EQ(coinsGained(), 0);
    EXPECT_GE(staminaGained(), 1);
    EXPECT_LE(staminaGained(), 3);
    EXPECT_EQ(prizeLines().size(), 1u);
}

// The six drawn rows are equally likely and the seventh (400 coins) never
// comes: a chi-square test at a fixed seed (5 degrees of freedom, 20.52 is
// the 0.1 % critical value).
class LuckyBagPrizeTest : public testing_support::EngineTest {};

TEST_F(LuckyBagPrizeTest, RowsAreUniformOverTheFirstSixAndNeverTheSeventh) {
    engine().random().seed(20261223);
    constexpr int kDraws = 60000;
    std::array<int, 7> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const int row = drawPrizeRow();
        ASSERT_GE(row, 0);
        ASSERT_LT(row, kDrawnRows);
        ++counts[static_cast<std::size_t>(row)];
    }
    const double expected = kDraws / static_cast<double>(kDrawnRows);
    double chiSquare = 0;
    for (int row = 0; row < kDrawnRows; ++row) chiSquare += (counts[row] - expected) * (counts[row] - expected) / expected;
    EXPECT_LT(chiSquare, 20.52);
    EXPECT_EQ(counts[6], 0);
    EXPECT_EQ(luckyBagPrizes()[6].coins, 400);
}

}  // namespace
