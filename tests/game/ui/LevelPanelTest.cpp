// The level panel: locks by the highest unlocked level, page turning that
// wraps, one stamina point per level (or the stamina offer without one),
// and every level unlocked by a video, granted once whenever the answer comes.
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetPath.h"
#include "game/host/ScriptedAnswers.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/LevelPanel.h"
#include "game/ui/UnlockPanel.h"
#include "game/ui/UIManagerK.h"

using namespace game;

namespace {

// Sets the number of unlocked levels and the stamina, opens the level panel and checks what its
// buttons do to both, to the other panels and to the scenes loaded. Each level button has two
// signs of being locked, its interactable flag and its Lock child, and locks() reads them
// together. Unlocking runs through a second panel and the host's video answer, which has to be
// scripted before the press or delivered after it.
class LevelPanelTest : public panel_test::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Subscribed after the base SetUp, because the scene system belongs to the engine started
        // there. Each scene loaded from then on is added by name, in order.
        engine().scenes().sceneLoaded.subscribe([this](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name()); });
    }
    void open(int levels, int brawns = 5) {
        BrawnManager::Instance().Levels(levels);
        BrawnManager::Instance().Brawns(brawns);
        UIManagerK::Instance().ShowPanel<LevelPanel>();
        run(0.5);
    }
    // "o" for a playable level, "x" for a locked one, button by button.
    std::string locks() {
        std::string out;
        for (int i = 0; i < LevelPanel::kLevelCount; ++i) {
            const std::string button = "LevelPanel/levelButtons" + std::to_string(i);
            auto* b = engine::findWidget(button, true)->getComponent<engine::Button>();
            // Asks for the lock's own active flag, not whether it is visible: buttons on the page
            // not being shown, or in a hidden panel, would otherwise look unlocked.
            const bool locked = engine::findWidget(button + "/Lock", true)->activeSelf();
            // "?" stands for a button whose two signs disagree, such as one that can be pressed
            // but still shows its lock. It matches no expected string, so the mismatch fails the
            // test.
            out += b->interactable && !locked ? "o" : !b->interactable && locked ? "x" : "?";
        }
        return out;
    }
    // Lists the visible pages, so "01" would mean that both are showing at once.
    std::string activePages() { return std::string(shown("LevelPanel/pages0") ? "0" : "") + (shown("LevelPanel/pages1") ? "1" : ""); }
    std::vector<std::string> loaded;
};

TEST_F(LevelPanelTest, LevelsUpToTheHighestUnlockedArePlayableAndTheOthersLocked) {
    // The count may exceed the ten buttons, as it does after the last level is won; 12 simply
    // leaves all of them playable.
    const std::pair<int, const char*> cases[] = {{1, "oxxxxxxxxx"}, {4, "ooooxxxxxx"}, {10, "oooooooooo"}, {12, "oooooooooo"}};
    for (auto [levels, expected] : cases) {
        SCOPED_TRACE(levels);
        open(levels);
        EXPECT_EQ(locks(), expected);
        UIManagerK::Instance().HidePanel<LevelPanel>();
        run(1);
    }
    EXPECT_TRUE(log.contains("关卡进度：4"));
}

TEST_F(LevelPanelTest, PagesTurnBothWaysAndWrapAround) {
    open(10);
    EXPECT_EQ(activePages(), "0");
    EXPECT_EQ(callsStartingWith("ADShowNative 105"), 1);  // the level choice placement
    ASSERT_TRUE(tap("LevelPanel/PagePrev"));
    EXPECT_EQ(activePages(), "1");  // back from the first is the last
    ASSERT_TRUE(tap("LevelPanel/PageNext"));
    EXPECT_EQ(activePages(), "0");  // on from the last is the first
    ASSERT_TRUE(tap("LevelPanel/PageNext"));
    EXPECT_EQ(activePages(), "1");
    EXPECT_TRUE(shown("LevelPanel/levelButtons7"));
    // One for each of the three page turns above; the opening is counted separately, under its own
    // number.
    EXPECT_EQ(callsStartingWith("ADShowNative 101"), 3);
}

TEST_F(LevelPanelTest, PickingALevelCostsOneStaminaAndEntersItThroughTheLoadingScene) {
    // Just enough stamina for one level, so the cost takes it from 1 to 0.
    open(3, 1);
    // Buttons count from 0 and levels from 1: button 2 is level 3, the highest one open here.
    ASSERT_TRUE(tap("LevelPanel/levelButtons2"));
    frames(1);  // the load happens at the start of a frame
    EXPECT_EQ(BrawnManager::Instance().Brawns(), 0);
    EXPECT_EQ(BrawnManager::Instance().tempLevelId, 3);
    EXPECT_EQ(loaded, std::vector<std::string>{"LoadScene"});
}

TEST_F(LevelPanelTest, WithoutStaminaTheStaminaOfferOpensAndNothingElseChanges) {
    open(3, 0);
    ASSERT_TRUE(tap("LevelPanel/levelButtons0"));
    run(0.5);
    EXPECT_EQ(panelStates(), "BrawnPanel=shown LevelPanel=shown");
    EXPECT_EQ(BrawnManager::Instance().Brawns(), 0);
    EXPECT_EQ(BrawnManager::Instance().tempLevelId, 1);
    EXPECT_TRUE(loaded.empty());
}

TEST_F(LevelPanelTest, ALockedLevelCannotBePicked) {
    open(1, 5);
    // The tap itself succeeds, as the button is there to be hit, but being locked it must not
    // react.
    ASSERT_TRUE(tap("LevelPanel/levelButtons1"));
    EXPECT_EQ(BrawnManager::Instance().Brawns(), 5);
    EXPECT_TRUE(loaded.empty());
}

TEST_F(LevelPanelTest, AWatchedVideoUnlocksEveryLevelOfTheOpenPanelAtOnce) {
    open(2);
    ASSERT_TRUE(tap("LevelPanel/UnLocked"));
    run(0.5);
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Fail);
    ASSERT_TRUE(tap("UnlockPanel/unLockBtn"));
    frames(1);
    EXPECT_EQ(callsStartingWith("TestADShowVideo unLock"), 1);
    EXPECT_EQ(callsStartingWith("ADShowAlert Unlock level failed!"), 1);
    // A failed video leaves the two unlocked levels and the open offer as they were, so the same
    // button can be tried again.
    EXPECT_EQ(BrawnManager::Instance().Levels(), 2);
    EXPECT_EQ(panelStates(), "LevelPanel=shown UnlockPanel=shown");
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Ok);
    ASSERT_TRUE(tap("UnlockPanel/unLockBtn"));
    frames(1);
    EXPECT_EQ(BrawnManager::Instance().Levels(), 10);
    // Read without closing the panel in between: the unlock has to refresh the buttons already on
    // screen.
    EXPECT_EQ(locks(), "oooooooooo");
    EXPECT_EQ(callsStartingWith("ADShowAlert Congratulations! You have successfully unlocked all the levels!"), 1);
    run(1);
    EXPECT_EQ(panelStates(), "LevelPanel=shown");
}

TEST_F(LevelPanelTest, TheUnlockIsGrantedOnceWheneverTheAnswerArrives) {
    for (panel_test::Arrival arrival : panel_test::kArrivals) {
        SCOPED_TRACE(panel_test::nameOf(arrival));
        // A granted round leaves all ten unlocked, so each round goes back to 3 to make the next
        // grant visible.
        BrawnManager::Instance().Levels(3);
        // A round whose answer never comes leaves the offer open, so it is shown only when the
        // state list does not name it.
        if (panelStates().find("UnlockPanel") == std::string::npos) UIManagerK::Instance().ShowPanel<UnlockPanel>();
        run(0.5);
        log.clear();
        // The congratulation is expected once per round, so calls from earlier rounds must not be
        // counted.
        host->clearCalls();
        ASSERT_TRUE(tap("UnlockPanel/unLockBtn"));
        deliverVideo(arrival, "UnlockPanel/closeBtn");
        const bool never = arrival == panel_test::Arrival::Never;
        // Without an answer nothing is granted and the levels stay at 3; however late an answer
        // comes, they go to 10.
        EXPECT_EQ(BrawnManager::Instance().Levels(), never ? 3 : 10);
        EXPECT_EQ(callsStartingWith("ADShowAlert Congratulations!"), never ? 0 : 1);
        EXPECT_EQ(errors(), "");
        // No level panel was open: it is made hidden, already unlocked.
        if (!never) {
            EXPECT_NE(panelStates().find("LevelPanel=hidden"), std::string::npos) << panelStates();
            EXPECT_EQ(locks(), "oooooooooo");
        }
        // The offer closes itself only after a grant, so it is still open exactly when no answer
        // came.
        EXPECT_EQ(panelStates().find("UnlockPanel=shown") != std::string::npos, never) << panelStates();
    }
}

TEST_F(LevelPanelTest, ClosingGoesBackToTheCarShop) {
    open(1);
    ASSERT_TRUE(tap("LevelPanel/CloseBtn"));
    run(1);
    EXPECT_EQ(panelStates(), "ShopPanel=shown");
    EXPECT_EQ(errors(), "");
}

}  // namespace
