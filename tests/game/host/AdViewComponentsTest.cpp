// The small components that tie scene objects to placements and channel
// settings: placements by object name, objects shown or hidden by the
// channel or the shortcut, the automatic reward button's cycle, the ad
// mask and the safe-area inset.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "game/host/ScriptedAnswers.h"
#include "game/host/KAutomaticPollingAd.h"
#include "game/localization/LanguageManager.h"

using namespace game;
using engine::GameObject;

namespace {

class AdViewComponentsTest : public host_test::HostTest {
protected:
    // An object tree from JSON, created in the scene, with its first frame run.
    GameObject* make(const std::string& json) {
        // Each tree gets its own path, so one test can build several without one standing in for
        // another.
        const std::string path = "Test/view" + std::to_string(++made);
        engine::AssetStore::current().addMemoryAsset(path, "json", json);
        GameObject* object = engine::instantiate(path);
        frames(1);
        return object;
    }
    // Both strings go into the JSON unescaped, so they must not contain quotes or backslashes. The
    // component has no properties set and runs on its defaults.
    GameObject* named(const std::string& name, const std::string& component) {
        return make(R"({"name": ")" + name + R"(", "components": [{"type": ")" + component + R"("}]})");
    }
    // Take hostCalls().size() before the action and pass it here to get the calls made since. The
    // index is capped at the length of the list, so a list that has become shorter gives an empty
    // result instead of an invalid range.
    std::vector<std::string> callsSince(std::size_t from) const {
        auto all = hostCalls();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }
    int made = 0;
};

using Calls = std::vector<std::string>;

// Whole lists are compared, so the order counts: the win and lost boxes send onReqOperate before
// their placement. "LoadingLabel" acts like "Loading", and "Garage" stands for a name that has no
// placement.
TEST_F(AdViewComponentsTest, AnObjectsNameChoosesThePlacementWhenItShowsAndWhenItHides) {
    struct Case {
        const char* name;
        Calls shown, hidden;
    };
    const Case cases[] = {
        {"WinBox", {"onReqOperate 3", "TestADShowNative 103"}, {}},
        {"LostBox", {"onReqOperate 4", "TestADShowNative 104"}, {}},
        {"Loading", {"ADShowNative 102"}, {"ADShowNative 144"}},
        {"LoadingLabel", {"ADShowNative 102"}, {"ADShowNative 144"}},
        {"Menu", {"ADShowNative 106"}, {}},
        {"Missions", {"ADShowNative 101"}, {}},
        {"Pause", {"ADShowNative 101", "TestADInterstitial "}, {}},
        {"Garage", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t from = hostCalls().size();
        GameObject* object = named(c.name, "AdShowOnE");
        EXPECT_EQ(callsSince(from), c.shown);
        // Counted again so that the calls made on hiding are kept apart from those made on
        // showing.
        from = hostCalls().size();
        object->setActive(false);
        EXPECT_EQ(callsSince(from), c.hidden);
        engine::destroy(object);
        // Lets the destruction finish before the next row takes its count.
        frames(1);
    }
}

TEST_F(AdViewComponentsTest, AHostWithoutOnReqOperateStillGetsTheWinPlacement) {
    // Set before the object exists, because the call goes out as soon as the object appears. The
    // host still records a refused call, so it is in the expected list.
    host->refuse("onReqOperate");
    const std::size_t from = hostCalls().size();
    named("LevelUnlockedPanel", "AdShowBtn");
    EXPECT_EQ(callsSince(from), (Calls{"onReqOperate 3", "TestADShowNative 103"}));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);  // the refusal stopped at the guard
}

TEST_F(AdViewComponentsTest, AdShowBtnRequestsThePlacementOfTheButtonPressed) {
    GameObject* bar = make(R"({"name": "Bar", "rect": {}, "components": [{"type": "AdShowBtn"}], "children": [
        {"name": "show_05", "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "showPause", "components": [{"type": "Image"}, {"type": "Button"}]}]})");
    // Taken after the bar is built, so anything sent while it appears is left out. The number in
    // "show_05" leads to code 105, and "showPause" sends the same pair of calls as the pause
    // placement.
    const std::size_t from = hostCalls().size();
    for (const char* button : {"show_05", "showPause"})
        bar->findDescendant(button)->getComponent<engine::Button>()->onClick.emit();
    EXPECT_EQ(callsSince(from), (Calls{"ADShowNative 105", "ADShowNative 101", "TestADInterstitial "}));
}

// AdShowTurn hides its object on the two rpk channels and shows it on vivo. The icon and the side
// bar work the other way round and stay hidden unless their switch is true, so an empty answer
// hides them.
TEST_F(AdViewComponentsTest, ChannelSwitchesShowOrHideTheirObjects) {
    struct Case {
        const char* component;
        const char* channel;
        bool shown;
    };
    const Case cases[] = {
        {"AdShowTurn", R"({"channelName": "oppo_rpk"})", false}, {"AdShowTurn", R"({"channelName": "oppo_o_rpk"})", false},
        {"AdShowTurn", R"({"channelName": "vivo"})", true},      {"AdShowIcon", R"({"showAdIcon": true})", true},
        {"AdShowIcon", "{}", false},                             {"AdShowSideBar", R"({"showSideCard": true})", true},
        {"AdShowSideBar", "{}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.component) + " " + c.channel);
        // The answer has to be in place before the components are created, since they take their
        // state from it when they start.
        ScriptedAnswers::channel(*host, c.channel);
        GameObject* a = named("A", c.component);
        // A second object with the same component checks that the answer reaches both and not just
        // one of them.
        GameObject* b = named("B", c.component);
        frames(1);
        EXPECT_EQ(a->activeSelf(), c.shown);
        EXPECT_EQ(b->activeSelf(), c.shown);
        engine::destroy(a);
        engine::destroy(b);
        frames(1);
    }
}

TEST_F(AdViewComponentsTest, TheDesktopOfferShowsWhileTheShortcutIsNotInstalled) {
    for (bool installed : {true, false}) {
        ScriptedAnswers::shortcut(*host, installed);
        GameObject* offer = named("Desktop", "AdShowDesktop");
        frames(1);
        EXPECT_EQ(offer->activeSelf(), !installed);
        // Asking the host about the shortcut is the last call made, so the state comes from its
        // answer and not from a default.
        EXPECT_EQ(hostCalls().back(), "onHasShortcutInstalled ");
        engine::destroy(offer);
        frames(1);
    }
}

TEST_F(AdViewComponentsTest, TheViewShowsItsButtonsByTheChannelAndSetsTheEmailTextEvenWhenHidden) {
    // Chosen before the view is built, because the label in front of the mail address is in the
    // current language.
    LanguageManager::setLanguage(Language::Chinese);
    ScriptedAnswers::channel(*host, R"({"ysclBtn": true, "moreGames": false, "showLogout": true, "mail": "x@y.cn"})");
    // Values such as "@policy" name the child objects that the component's fields are bound to.
    GameObject* view = make(R"({"name": "View", "rect": {}, "components": [{"type": "AdShowView",
        "policyButton": "@policy", "moreButton": "@more", "resButton": "@logout", "emailText": "@email"}], "children": [
        {"name": "policy", "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "more", "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "logout", "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "email", "components": [{"type": "Text"}]}]})");
    frames(1);
    auto active = [&](const char* n) { return view->findDescendant(n)->activeSelf(); };
    EXPECT_TRUE(active("policy"));
    EXPECT_FALSE(active("more"));
    EXPECT_TRUE(active("logout"));
    EXPECT_FALSE(active("email"));
    // The text is filled in although the object is inactive, so it is already right if something
    // shows it later.
    EXPECT_EQ(view->findDescendant("email")->getComponent<engine::Text>()->text(), "客服邮箱:x@y.cn");
    const std::size_t from = hostCalls().size();
    view->findDescendant("policy")->getComponent<engine::Button>()->onClick.emit();
    view->findDescendant("logout")->getComponent<engine::Button>()->onClick.emit();
    EXPECT_EQ(callsSince(from), (Calls{"YinSiZhengCe ", "onLogout "}));
}

TEST_F(AdViewComponentsTest, TheRewardButtonComesBackAfterItsCycleOrNeverWithZero) {
    GameObject* holder = make(R"({"name": "AutoVideo", "rect": {}, "components": [{"type": "KAutomaticPollingAd",
        "button": "@reward", "CycleTime": 5}], "children": [
        {"name": "reward", "rect": {"size": [100, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]}]})");
    GameObject* reward = holder->findDescendant("reward");
    auto* ad = holder->getComponent<KAutomaticPollingAd>();
    // The button starts hidden although the scene gives a cycle of 5. The message below shows it
    // at once and replaces the 5 with 30.
    EXPECT_FALSE(reward->activeSelf());
    send("SetAutoVideoAd", "30");
    EXPECT_TRUE(reward->activeSelf());
    EXPECT_EQ(ad->CycleTime, 30);
    reward->getComponent<engine::Button>()->onClick.emit();
    EXPECT_FALSE(reward->activeSelf());
    EXPECT_EQ(hostCalls().back(), "ADShowVideo Get rewards directly");
    send("callFail", "closed");  // whatever the answer, the cycle starts
    // One second short of the 30, and well past the 5 from the scene, so it is the message's value
    // that counts. The next run brings the total to 30.5 s and the button returns.
    run(29);
    EXPECT_FALSE(reward->activeSelf());
    run(1.5);
    EXPECT_TRUE(reward->activeSelf());

    send("SetAutoVideoAd", "0");
    reward->getComponent<engine::Button>()->onClick.emit();
    // This time the video is answered with a success, and with a cycle of 0 the button is still
    // hidden after a minute.
    send("callMsg", "ok");
    run(60);
    EXPECT_FALSE(reward->activeSelf());
    send("SetAutoVideoAd", "soon");  // not a number: logged, the pause kept
    EXPECT_EQ(ad->CycleTime, 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "soon"));
}

TEST_F(AdViewComponentsTest, TheAdMaskIsHiddenWhenItStartsAndOnEveryMaskMessage) {
    GameObject* mask = make(R"({"name": "Mask", "components": [{"type": "KADMask", "View": "@View"}],
        "children": [{"name": "View"}]})");
    GameObject* view = mask->findDescendant("View");
    EXPECT_FALSE(view->activeSelf());
    // Shown by hand first, so that the message alone can account for the view being hidden again.
    // Its text plays no part.
    view->setActive(true);
    send("abMask", "anything");
    EXPECT_FALSE(view->activeSelf());
}

// With a safe size of 60, landscape moves the left edge to 60 and the right edge to -60, while
// portrait lowers the top edge alone, to -60. Offsets of the upper right corner are negative when
// they point inwards.
TEST_F(AdViewComponentsTest, AdaptScreenInsetsItsRectangleByTheSafeArea) {
    ScriptedAnswers::channel(*host, R"({"safeSize": 60})");
    for (bool portrait : {false, true}) {
        // The form is stretched over its parent with no size difference, so its offsets begin at
        // zero and the values read below are the inset itself.
        GameObject* root = make(std::string(R"({"name": "Safe", "rect": {}, "components": [{"type": "AdaptScreen",
            "formTransForm": "@Form", "IsPortrait": )") + (portrait ? "true" : "false") + R"(}], "children": [
            {"name": "Form", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}]})");
        frames(1);
        auto* form = engine::rectTransformOf(*root->findDescendant("Form"));
        EXPECT_EQ(form->offsetMin().x, portrait ? 0 : 60);
        EXPECT_EQ(form->offsetMax().x, portrait ? 0 : -60);
        EXPECT_EQ(form->offsetMax().y, portrait ? -60 : 0);
        engine::destroy(root);
        frames(1);
    }
}

// The request goes out when the object appears, with no button involved, and it is the single call
// made.
TEST_F(AdViewComponentsTest, TheIconViewAsksForItsNativeAd) {
    const std::size_t from = hostCalls().size();
    named("Icons", "AdShowNotBtnView");
    EXPECT_EQ(callsSince(from), (Calls{"showIconNavtive 0_100"}));
}

}  // namespace
