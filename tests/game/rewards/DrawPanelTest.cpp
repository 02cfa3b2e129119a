// The box lottery: its stock of draws bought five at a time by video, the
// weighted pick, the frame that always stops on the box drawn, and a paid
// draw that pays out even when the panel closes under it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RewardsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/ui/WidgetPath.h"
#include "game/host/ScriptedAnswers.h"
#include "game/progress/BrawnManager.h"
#include "game/rewards/DrawPanel.h"
#include "game/ui/UIManagerK.h"

using namespace game;

namespace {

// The tests write this key to give the panel a stock and read it back to check it, so it has to be
// the very key under which DrawPanel saves its draws.
constexpr const char* kStock = "VarnholtLotteryDrawCount";
// Upper bound on one draw: 32 steps of the frame plus half a second of slack. After running this
// long a test may take it that isRotate is false again.
constexpr double kLongestDraw = 32 * goLuckyDraw::kStepSeconds + 0.5;

class DrawPanelTest : public rewards_test::RewardsTest {
protected:
    void open() { RewardsTest::open("DrawPanel"); }
    bool drawEnabled() { return engine::findWidget("DrawPanel/drawBtn")->getComponent<engine::Button>()->interactable; }
    // Both lookups are dereferenced without a check, so the panel has to be open before this is
    // called.
    goLuckyDraw& ring() { return *engine::findWidget("DrawPanel/goLuckyDraw")->getComponent<goLuckyDraw>(); }
    // Stamina, coins, then whether each vehicle was won.
    std::vector<int> winnings() {
        // The order is a contract with prizeOf: slots 0 and 1 hold amounts, slots 2 to 5 hold
        // flags that are 1 once the vehicle is won.
        return {BrawnManager::Instance().Brawns(), BrawnManager::Instance().Coins(),
                engine::Prefs::getInt("ItemTrailer3"), engine::Prefs::getInt("ItemTruck3"),
                engine::Prefs::getInt("ItemTrailer4"), engine::Prefs::getInt("ItemTrailer5")};
    }
    // What box index pays, in the same terms.
    static std::vector<int> prizeOf(int index) {
        std::vector<int> w(6, 0);
        const int walletPrizes[4][2] = {{10, 0}, {0, 600}, {20, 0}, {0, 1000}};
        if (index < 4) {
            w[0] = walletPrizes[index][0];
            w[1] = walletPrizes[index][1];
        } else {
            // Boxes 4 to 7 land in the vehicle slots 2 to 5: box 6 sets slot 4, which winnings()
            // fills from ItemTrailer4.
            w[static_cast<std::size_t>(index - 2)] = 1;
        }
        return w;
    }
};

TEST_F(DrawPanelTest, WeightsAreReadFromTheirText) {
    struct Case {
        const char* text;
        std::vector<std::int32_t> weights;
    };
    // A part that is empty or not a number is dropped, not read as zero, so later weights move up:
    // "5-x-3" gives two weights, not three.
    const Case cases[] = {
        {"30-30-26-10-1-1-1-1", {30, 30, 26, 10, 1, 1, 1, 1}},
        {"", {}},
        {"5-x-3", {5, 3}},
        {"7--2-", {7, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(goLuckyDraw::parseWeights(c.text), c.weights) << c.text;
}

TEST_F(DrawPanelTest, ThePickFollowsTheWeightsAndWithoutThemIsUniform) {
    constexpr int kDraws = 100000;
    const std::vector<std::int32_t> weights = goLuckyDraw::parseWeights(goLuckyDraw::kWeights);
    int counts[8] = {}, uniform[8] = {};
    // Both ways of picking run in the same loop: with the parsed weights, and with an empty list,
    // which has to fall back to an even choice among the eight boxes.
    for (int i = 0; i < kDraws; ++i) {
        const std::int32_t r = goLuckyDraw::RandomNum(weights, goLuckyDraw::kWeightTotal);
        ASSERT_TRUE(r >= 0 && r < 8) << r;
        ++counts[r];
        ++uniform[goLuckyDraw::RandomNum({}, goLuckyDraw::kWeightTotal)];
    }
    double chi = 0;
    for (int i = 0; i < 8; ++i) {
        // Dividing by 100 relies on the weights adding up to 100. A box of weight 1 is then
        // expected 1000 times in the 100000 draws.
        const double expected = kDraws * weights[static_cast<std::size_t>(i)] / 100.0;
        chi += (counts[i] - expected) * (counts[i] - expected) / expected;
    }
    // Seven degrees of freedom: above 24.32 once in a thousand fair runs.
    EXPECT_LT(chi, 24.32);
    EXPECT_LT(rewards_test::chiSquare(uniform, 8, kDraws / 8.0), 24.32);
}

TEST_F(DrawPanelTest, AFreshStockOffersTheVideoAndAWatchedOneSwapsTheButtons) {
    open();
    EXPECT_EQ(textOf("DrawPanel/numTxt"), "X0");
    EXPECT_TRUE(shown("DrawPanel/getCountBtn"));
    EXPECT_FALSE(drawEnabled());
    // The answer is scripted before the press, because the press is what sends the request to the
    // host.
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Fail);
    ASSERT_TRUE(tap("DrawPanel/getCountBtn"));
    frames(1);
    // The alert comes in one of two languages; adding both counts accepts either and still fails
    // if it is raised twice.
    EXPECT_EQ(callsStartingWith("ADShowAlert Failed to get draw count!") + callsStartingWith("ADShowAlert 获得抽奖次数失败!"), 1);
    EXPECT_EQ(engine::Prefs::getInt(kStock), 0);
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Ok);
    ASSERT_TRUE(tap("DrawPanel/getCountBtn"));
    frames(1);
    // Two requests in all: the failed one above and the one that succeeded.
    EXPECT_EQ(callsStartingWith("TestADShowVideo GetDrawCount"), 2);
    EXPECT_EQ(engine::Prefs::getInt(kStock), 5);
    EXPECT_EQ(textOf("DrawPanel/numTxt"), "X5");
    EXPECT_FALSE(shown("DrawPanel/getCountBtn"));
    EXPECT_TRUE(drawEnabled());
}

TEST_F(DrawPanelTest, EachDrawStopsTheFrameOnTheBoxItPaysAndFiveEmptyTheStock) {
    engine::Prefs::setInt(kStock, 5);
    open();
    for (int draw = 1; draw <= 5; ++draw) {
        SCOPED_TRACE(draw);
        const std::vector<int> before = winnings();
        ASSERT_TRUE(tap("DrawPanel/drawBtn"));
        EXPECT_EQ(engine::Prefs::getInt(kStock), 5 - draw);  // paid at the start
        EXPECT_TRUE(ring().isRotate);
        // The assertion only says that the press reached the button. That it was ignored shows in
        // the stock, which stays at 5 - draw instead of falling by another one.
        ASSERT_TRUE(tap("DrawPanel/drawBtn"));  // a second press while it runs is ignored
        EXPECT_EQ(engine::Prefs::getInt(kStock), 5 - draw);
        run(kLongestDraw);
        ASSERT_FALSE(ring().isRotate);
        const int box = ring().index;
        const engine::Vec3 frame = engine::findWidget("DrawPanel/transparentBox")->transform().localPosition();
        const engine::Vec3 target = ring().boxList[static_cast<std::size_t>(box)]->localPosition();
        EXPECT_NEAR(frame.x, target.x, 0.01f);
        // The frame rests kFrameDrop below the box's own position, so only y needs the correction.
        EXPECT_NEAR(frame.y, target.y - goLuckyDraw::kFrameDrop, 0.01f);
        std::vector<int> gained = winnings();
        // Amounts become differences here, while flags pass through unchanged (minus 0) and the
        // next loop keeps them only if they were unset before. From {5, 600, 1, 0, 0, 0} to {5,
        // 1200, 1, 0, 0, 0} the gain is {0, 600, 0, 0, 0, 0}, which is what box 1 pays.
        for (std::size_t i = 0; i < gained.size(); ++i) gained[i] -= i < 2 ? before[i] : 0;
        for (std::size_t i = 2; i < gained.size(); ++i) gained[i] = gained[i] && !before[i];
        EXPECT_EQ(gained, prizeOf(box)) << "box " << box;
        ASSERT_TRUE(takePrize());
    }
    EXPECT_EQ(textOf("DrawPanel/numTxt"), "X0");
    EXPECT_TRUE(shown("DrawPanel/getCountBtn"));
    EXPECT_FALSE(drawEnabled());
    EXPECT_EQ(errors(), "");
}

TEST_F(DrawPanelTest, ClosingThePanelWhileTheFrameRunsPaysTheDrawOnce) {
    engine::Prefs::setInt(kStock, 1);
    open();
    ASSERT_TRUE(tap("DrawPanel/drawBtn"));
    run(0.5);
    // The box drawn is taken from the log, since the panel is closed before the frame could show
    // it. The -1 stays if no such line was written, and the assertion below then stops the test.
    int box = -1;
    for (const auto& line : log.lines())
        if (line.text.starts_with("抽奖:")) box = std::stoi(line.text.substr(std::string("抽奖:").size()));
    ASSERT_GE(box, 0);
    // Taken after the press, so a prize paid at the press instead of later would show as no gain.
    // Only the two amounts are subtracted below; the vehicle flags are compared as they stand,
    // which relies on no vehicle being owned yet.
    const std::vector<int> before = winnings();
    UIManagerK::Instance().HidePanel<DrawPanel>();
    // Runs the full length of a draw after the closing, so that a second payment by a frame still
    // running would be caught.
    run(kLongestDraw);
    std::vector<int> gained = winnings();
    for (std::size_t i = 0; i < 2; ++i) gained[i] -= before[i];
    EXPECT_EQ(gained, prizeOf(box));
    EXPECT_EQ(engine::Prefs::getInt(kStock), 0);
    EXPECT_EQ(errors(), "");
}

TEST_F(DrawPanelTest, ADrawPaidForWhenTheGameStoppedIsPaidOnTheNextOpeningOnce) {
    engine::Prefs::setInt(kStock, 1);
    open();
    ASSERT_TRUE(tap("DrawPanel/drawBtn"));
    run(0.5);
    restart();
    // Taken between the restart and the opening, so whatever is gained by the next snapshot was
    // paid by opening the panel.
    const std::vector<int> before = winnings();
    open();
    const std::vector<int> after = winnings();
    EXPECT_NE(after, before);
    UIManagerK::Instance().HidePanel<DrawPanel>();
    run(1.5);
    // The second opening must find nothing owed any more: the winnings have to equal those after
    // the first one.
    open();
    EXPECT_EQ(winnings(), after);
    EXPECT_EQ(engine::Prefs::getInt(kStock), 0);
    EXPECT_EQ(errors(), "");
}

TEST_F(DrawPanelTest, FiveDrawsAreAddedExactlyOnceWheneverTheAnswerArrives) {
    for (panel_test::Arrival arrival : panel_test::kArrivals) {
        SCOPED_TRACE(panel_test::nameOf(arrival));
        engine::Prefs::setInt(kStock, 0);
        // The previous round may have left the panel open or closed. An open one has not noticed
        // that the stock was set to 0 directly, so InitDrawCount makes it read the store again and
        // offer the video button for the tap below.
        if (panelStates().find("DrawPanel=shown") == std::string::npos) open();
        else UIManagerK::Instance().GetPanel<DrawPanel>()->InitDrawCount();
        ASSERT_TRUE(tap("DrawPanel/getCountBtn"));
        deliverVideo(arrival, "DrawPanel/closeBtn");
        const int expected = arrival == panel_test::Arrival::Never ? 0 : 5;
        EXPECT_EQ(engine::Prefs::getInt(kStock), expected);
        EXPECT_EQ(errors(), "");
    }
}

}  // namespace
