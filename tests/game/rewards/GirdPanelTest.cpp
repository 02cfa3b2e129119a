// The nine-grid: two free draws per opening while at most one box is open,
// video draws after that, every box opened once for good (also across a
// restart), and a video that cannot open anything not asked for.
#include <gtest/gtest.h>

#include <set>

#include "RewardsFixture.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/host/ScriptedAnswers.h"
#include "game/progress/BrawnManager.h"
#include "game/rewards/GirdPanel.h"
#include "game/ui/UIManagerK.h"

using namespace game;

namespace {

class GirdPanelTest : public rewards_test::RewardsTest {
protected:
    void open() { RewardsTest::open("GirdPanel"); }
    void close() {
        UIManagerK::Instance().HidePanel<GirdPanel>();
        run(1.5);
    }
    // Asks the store and not the widgets, so comparing the result with coverShown() checks that
    // the saved state and the picture agree.
    std::set<int> openedBoxes() {
        std::set<int> ids;
        for (int id = 0; id < GirdPanel::kBoxes; ++id)
            if (engine::Prefs::getInt(girdBoxKey(id)) == 1) ids.insert(id);
        return ids;
    }
    // Adds the counts without regard to the kind of prize, so the sum can only be compared with a
    // wallet total that does the same.
    int prizesOf(const std::set<int>& ids) {
        int sum = 0;
        for (int id : ids) sum += GirdPanel::prizeOf(id).count;
        return sum;
    }
    // One draw by the button shown, its prize taken.
    void draw(const char* button) {
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // and its own checks decide.
        ASSERT_TRUE(tap(std::string("GirdPanel/") + button)) << button;
        run(0.2);
        ASSERT_TRUE(takePrize());
    }
    bool coverShown(int id) { return shown("GirdPanel/Items" + std::to_string(id) + "/box"); }
};

TEST_F(GirdPanelTest, TwoFreeDrawsOpenTwoBoxesThenTheVideoButtonTakesOver) {
    open();
    EXPECT_TRUE(shown("GirdPanel/freeBtn"));
    EXPECT_FALSE(shown("GirdPanel/openBtn"));
    draw("freeBtn");
    EXPECT_TRUE(shown("GirdPanel/freeBtn"));
    draw("freeBtn");
    const std::set<int> opened = openedBoxes();
    EXPECT_EQ(opened.size(), 2u);
    // Compared with the whole wallet and not with a difference, so it relies on a wallet that is
    // empty at the start of the test.
    EXPECT_EQ(wallet(), prizesOf(opened));
    for (int id = 0; id < GirdPanel::kBoxes; ++id) EXPECT_EQ(coverShown(id), !opened.contains(id)) << id;
    EXPECT_FALSE(shown("GirdPanel/freeBtn"));
    EXPECT_TRUE(shown("GirdPanel/openBtn"));
    EXPECT_EQ(callsStartingWith("TestADShowVideo"), 0);
}

TEST_F(GirdPanelTest, FreeDrawsPerOpeningDependOnHowManyBoxesWereOpenAlready) {
    struct Case {
        int openBefore;
        int freeDraws;  // offered in this opening
    };
    // The number of free draws is fixed on opening: with one box open before, the second free draw
    // is still offered although two boxes are open by then. With two or more open before there is
    // none.
    for (const Case c : {Case{0, 2}, Case{1, 2}, Case{2, 0}, Case{5, 0}}) {
        SCOPED_TRACE(c.openBefore);
        // Writes all nine keys, so the boxes drawn in the round before are closed again. It has to
        // happen before open(), which reads them.
        for (int id = 0; id < GirdPanel::kBoxes; ++id) engine::Prefs::setInt(girdBoxKey(id), id < c.openBefore ? 1 : 0);
        open();
        for (int id = 0; id < c.openBefore; ++id) EXPECT_FALSE(coverShown(id)) << id;
        for (int n = 0; n < c.freeDraws; ++n) {
            ASSERT_TRUE(shown("GirdPanel/freeBtn"));
            draw("freeBtn");
        }
        EXPECT_FALSE(shown("GirdPanel/freeBtn"));
        EXPECT_TRUE(shown("GirdPanel/openBtn"));
        EXPECT_EQ(openedBoxes().size(), static_cast<std::size_t>(c.openBefore + c.freeDraws));
        close();
    }
}

TEST_F(GirdPanelTest, VideosOpenEveryBoxOnceAndAnEmptyGridAsksForNoVideo) {
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Ok);
    // Two boxes open beforehand use up the free draws, so the panel starts with the video button.
    for (int id = 0; id < 2; ++id) engine::Prefs::setInt(girdBoxKey(id), 1);
    open();
    // n runs from 2 to 8, one draw for each box still closed, which makes the seven videos and
    // seven prizes expected below.
    for (int n = 2; n < GirdPanel::kBoxes; ++n) draw("openBtn");
    EXPECT_EQ(openedBoxes().size(), 9u);
    EXPECT_EQ(callsStartingWith("TestADShowVideo GirdDraw"), 7);
    EXPECT_EQ(prizesGranted(), 7);
    // All boxes are open now: the press must bring the message, but no eighth request and no
    // prize.
    ASSERT_TRUE(tap("GirdPanel/openBtn"));
    run(0.5);
    EXPECT_EQ(callsStartingWith("TestADShowVideo GirdDraw"), 7);
    EXPECT_EQ(callsStartingWith("ADShowAlert Congratulations on receiving all the Nine Palaces rewards!") +
                  callsStartingWith("ADShowAlert 恭喜已领取完全部九宫格奖励!"),
              1);
    EXPECT_FALSE(prizeShown());
}

TEST_F(GirdPanelTest, OpenedBoxesStayOpenAfterARestart) {
    open();
    draw("freeBtn");
    const std::set<int> opened = openedBoxes();
    ASSERT_EQ(opened.size(), 1u);
    restart();
    open();
    for (int id = 0; id < GirdPanel::kBoxes; ++id) EXPECT_EQ(coverShown(id), !opened.contains(id)) << id;
    // One box was open before this opening, so two more free draws are due and 1 + 2 = 3 boxes end
    // up open.
    draw("freeBtn");
    draw("freeBtn");
    EXPECT_EQ(openedBoxes().size(), 3u);
}

TEST_F(GirdPanelTest, AVideoOpensExactlyOneBoxWheneverTheAnswerArrives) {
    for (int id = 0; id < 2; ++id) engine::Prefs::setInt(girdBoxKey(id), 1);
    for (panel_test::Arrival arrival : panel_test::kArrivals) {
        SCOPED_TRACE(panel_test::nameOf(arrival));
        // Some arrivals leave the panel closed, so it is opened again only when needed.
        if (panelStates().find("GirdPanel=shown") == std::string::npos) open();
        // Boxes stay open from one round to the next, so each round compares with its own starting
        // numbers instead of fixed totals.
        const std::size_t before = openedBoxes().size();
        const int walletBefore = wallet();
        ASSERT_TRUE(tap("GirdPanel/openBtn"));
        deliverVideo(arrival, "GirdPanel/closeBtn");
        const std::size_t expected = arrival == panel_test::Arrival::Never ? 0 : 1;
        EXPECT_EQ(openedBoxes().size(), before + expected);
        // Compares two truth values: the wallet must have grown if a box was opened, and must not
        // have grown if none was.
        EXPECT_EQ(wallet() > walletBefore, expected == 1);
        // The result is ignored on purpose, because a round without an answer has no prize to
        // take.
        takePrize();
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(GirdPanelTest, AFailedVideoOpensNothing) {
    for (int id = 0; id < 2; ++id) engine::Prefs::setInt(girdBoxKey(id), 1);
    open();
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Fail);
    ASSERT_TRUE(tap("GirdPanel/openBtn"));
    run(0.5);
    EXPECT_EQ(callsStartingWith("ADShowAlert Failed to draw lottery!") + callsStartingWith("ADShowAlert 进行抽奖失败!"), 1);
    // Still the two boxes set at the start: a failed video must not use up a box.
    EXPECT_EQ(openedBoxes().size(), 2u);
    EXPECT_FALSE(prizeShown());
}

}  // namespace
