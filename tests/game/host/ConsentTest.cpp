// The first scene: consent once, then on every start the health advice with
// the channel's rating and registration texts for 1.5 s, then scene 1; the
// privacy scene the host opens, the in-game privacy text and host operations.
#include <gtest/gtest.h>

#include <algorithm>

#include "../ui/ScenarioFixture.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetPath.h"
#include "game/host/KPP.h"
#include "game/host/ScriptedAnswers.h"

using namespace game;
using engine::LogLevel;

namespace {

class ConsentTest : public scenario::GameTest {
protected:
    // Taken from the build list, so the tests follow a renamed or replaced scene without being
    // edited.
    std::string sceneOne() { return engine().scenes().buildList().at(1); }
    // Gives the position of an exact entry, which is why callers write the trailing space of an
    // empty argument. A call that was never made gives the size of the list.
    std::size_t indexOf(const std::string& call) {
        // Kept in a variable so that all three iterators below belong to the same list.
        auto calls = hostCalls();
        return static_cast<std::size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
    }
};

TEST_F(ConsentTest, FirstStartWaitsForConsentThenShowsTheHealthAdviceAndGoesOnAfterOneAndAHalfSeconds) {
    startGame();
    frames(5);
    EXPECT_TRUE(active("KPP/ppView"));
    EXPECT_FALSE(active("KPP/hdView"));
    EXPECT_FALSE(called("onEnterGame"));
    // Calls made while starting are dropped, so the order checked below concerns only what the tap
    // caused.
    host->clearCalls();
    tap("ppView/onEnter");
    // This stored text is what a later start looks for; the tests that skip the consent write the
    // same key and value.
    EXPECT_EQ(engine::Prefs::getString("Agree to the privacy policy"), "Agreed");
    EXPECT_LT(indexOf("onEnterGame "), indexOf("onChannelInfo "));
    // Needed besides the check above: a missing onChannelInfo has the list's size as its index and
    // would still count as later than onEnterGame.
    EXPECT_LT(indexOf("onChannelInfo "), hostCalls().size());
    EXPECT_FALSE(active("KPP/ppView"));
    EXPECT_TRUE(active("KPP/hdView"));
    // 1.4 s and then 0.2 s more bracket the 1.5 s wait: at 1.4 the scene must not have changed, at
    // 1.6 it must have.
    run(1.4);
    EXPECT_EQ(scene(), "Launch");
    run(0.2);
    EXPECT_EQ(scene(), sceneOne());
}

TEST_F(ConsentTest, ALaterStartSkipsTheConsentAndEntersAtOnce) {
    // The answer has to be stored before the game starts, because the first scene decides at once
    // whether to ask.
    engine::Prefs::setString("Agree to the privacy policy", "Agreed");
    startGame();
    EXPECT_TRUE(called("onEnterGame"));
    EXPECT_FALSE(active("KPP/ppView"));
    EXPECT_TRUE(active("KPP/hdView"));
    run(1.6);
    // The full list shows that no other scene was loaded in between.
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Launch", sceneOne()}));
}

TEST_F(ConsentTest, TheOtherConsentButtonsAskTheHost) {
    startGame();
    frames(1);
    tap("ppView/showPP");
    tap("ppView/onExit");
    EXPECT_TRUE(called("YinSiZhengCe"));
    EXPECT_TRUE(called("ADShowQuit"));
    // Neither button may count as consent, so the game must not enter and must stay in its first
    // scene.
    EXPECT_FALSE(called("onEnterGame"));
    EXPECT_EQ(scene(), "Launch");
}

// The channel field is the payload the host answers with; the two flags say whether each
// registration line is shown.
struct AdviceCase {
    const char* channel;
    const char* rating;  // the picture shown, or "" for none
    bool author, number;
};

class HealthAdviceTest : public ConsentTest, public ::testing::WithParamInterface<AdviceCase> {};

TEST_P(HealthAdviceTest, ShowsTheRatingAndTextsTheChannelReports) {
    // Scripted before the start, because with consent stored the channel is requested straight
    // away.
    ScriptedAnswers::channel(*host, std::string(GetParam().channel));
    engine::Prefs::setString("Agree to the privacy policy", "Agreed");
    startGame();
    frames(2);
    const std::string rating = GetParam().rating;
    EXPECT_EQ(active("hdView/AGE"), !rating.empty());
    if (!rating.empty()) {
        auto* image = engine::findWidget("hdView/AGE")->getComponent<engine::Image>();
        // Compares sprite objects, not names, so it relies on loading the same path twice giving
        // the same object.
        EXPECT_EQ(image->sprite, engine::Resources::load<engine::Sprite>(rating));
    }
    EXPECT_EQ(active("hdView/SCI_author"), GetParam().author);
    EXPECT_EQ(active("hdView/SCI_number"), GetParam().number);
    if (GetParam().author) {
        EXPECT_EQ(text("SCI_author"), "Author Ltd");
    }
    if (GetParam().number) {
        EXPECT_EQ(text("SCI_number"), "ISBN 978-7");
    }
}

// AGE 1 shows the picture age_8 and AGE 4 age_18, while 0 and 5, on either side, show none. An
// empty author hides its line just as an absent one does.
INSTANTIATE_TEST_SUITE_P(
    Channels, HealthAdviceTest,
    ::testing::Values(AdviceCase{R"({"AGE": 1, "SCIauthor": "Author Ltd", "SCInumber": "ISBN 978-7"})", "UI/Sprites/age_8", true, true},
                      AdviceCase{R"({"AGE": 4, "SCIauthor": "Author Ltd"})", "UI/Sprites/age_18", true, false},
                      AdviceCase{R"({"AGE": 0, "SCInumber": "ISBN 978-7"})", "", false, true},
                      AdviceCase{R"({"AGE": 5, "SCIauthor": ""})", "", false, false},
                      AdviceCase{R"({})", "", false, false}));

TEST_F(ConsentTest, AHostThatNeverAnswersTheChannelStillLeavesForSceneOne) {
    // No value means the host stays silent, so the channel callback never runs.
    ScriptedAnswers::channel(*host, std::nullopt);
    engine::Prefs::setString("Agree to the privacy policy", "Agreed");
    startGame();
    // Longer than the 1.5 s wait: moving on must depend on the timer alone, not on the answer.
    run(1.6);
    EXPECT_EQ(scene(), sceneOne());
}

TEST_F(ConsentTest, ThePrivacyTextViewShowsTheHostsTextFromTheTopAndKeepsItOnMinusOne) {
    startGame();
    frames(1);
    EXPECT_FALSE(active("DPrivacyPolicy/View"));
    std::string policy;
    // Sixty lines make the text long enough to need scrolling.
    for (int i = 1; i <= 60; ++i) policy += "Clause " + std::to_string(i) + ".\n";
    ScriptedAnswers::privacy(*host, policy);
    tap("ppView/show");
    frames(1);
    EXPECT_TRUE(called("YinSiZhengCeVal"));
    EXPECT_TRUE(active("DPrivacyPolicy/View"));
    EXPECT_EQ(text("DPrivacyPolicy/contetText"), policy);
    auto* scroll = engine::findWidget("DPrivacyPolicy/scrollView")->getComponent<engine::ScrollRect>();
    // The scale runs from 1 at the top to 0 at the bottom.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->setVerticalNormalizedPosition(0);  // read to the end: the whole text can be scrolled to
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    tap("DPrivacyPolicy/hide");
    EXPECT_FALSE(active("DPrivacyPolicy/View"));
    // The reply "-1" is no policy text: the view must open with the text it already holds and must
    // not show the reply.
    ScriptedAnswers::privacy(*host, "-1");
    tap("ppView/show");
    frames(1);
    EXPECT_TRUE(active("DPrivacyPolicy/View"));
    EXPECT_EQ(text("DPrivacyPolicy/contetText"), policy);
    // The view was left scrolled to the bottom, so 1 here shows that reopening returns to the top
    // even when the text is kept.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

struct OrientationCase {
    int width, height;
    // The resolution the view's canvas is designed for, with the longer side matching the longer
    // side of the screen.
    engine::Vec2 reference;
};

class PrivacyViewOrientationTest : public ConsentTest, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(PrivacyViewOrientationTest, ThePrivacyTextViewLaysItselfOutForTheScreensOrientation) {
    // The size is set before the start, so the view finds it when it is built.
    engine::Screen::setSize(GetParam().width, GetParam().height);
    startGame();
    frames(1);
    auto* scaler = engine::findWidget("DPrivacyPolicy", true)->getComponent<engine::CanvasScaler>();
    EXPECT_EQ(scaler->referenceResolution(), GetParam().reference);
}

// The same screen both ways round: 1920 by 1080 expects 1024 by 576, and turning it swaps both
// pairs.
INSTANTIATE_TEST_SUITE_P(Screens, PrivacyViewOrientationTest,
                         ::testing::Values(OrientationCase{1920, 1080, {1024, 576}}, OrientationCase{1080, 1920, {576, 1024}}));

TEST_F(ConsentTest, TheHostsPrivacySceneGoesOnToSceneOneAndCallSHowPPElsewhereIsDropped) {
    startGame();
    send("OpenPrivacyPolicy", "");
    frames(2);
    // Consent was never given and nothing was tapped: the privacy scene moves on by itself.
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Launch", "KPrivacyPolicy", sceneOne()}));
    // Outside the privacy scene nobody takes callSHowPP.
    send("callSHowPP", "jump");
    EXPECT_TRUE(log.contains(LogLevel::Error, "callSHowPP"));
}

TEST_F(ConsentTest, HostOperationsWithoutTheirFeatureOnlyLog) {
    startGame();
    send("callAcceptOperate", "Lucky bag rain");
    send("callAcceptOperate", "Random props");
    send("callAcceptOperate", "Something else");
    EXPECT_TRUE(log.contains("福袋雨事件处理"));
    EXPECT_TRUE(log.contains("随机道具事件处理"));
    EXPECT_TRUE(log.contains("接收到类型Something else,请求显示"));
    // An operation whose feature is not set, or whose type is unknown, is a normal case and not an
    // error, unlike a message with an unknown method name.
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

}  // namespace
