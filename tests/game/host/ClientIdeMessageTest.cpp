// The receiver: its creation, the single-receiver rule, the answers it
// hands to waiting callbacks and the messages it passes on.
#include <gtest/gtest.h>

#include <functional>

#include "HostFixture.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneSystem.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/ReceiverTargets.h"

using namespace game;
using engine::LogLevel;

namespace {

class ClientIdeMessageTest : public host_test::HostTest {};

TEST_F(ClientIdeMessageTest, CreationAnnouncesTheReceiverToTheHostAndBuildsItsChildren) {
    // A recorded call is the method, a space and the argument, so an empty argument leaves the
    // trailing space. The exact list also shows that creation makes no other host call.
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"onReady "});
    EXPECT_TRUE(log.contains("赋值自身instance"));
    EXPECT_EQ(ClientIdeMessage::Instance.get(), receiver);
    ASSERT_NE(operation(), nullptr);
    EXPECT_NE(receiver->gameObject().findDescendant("DPrivacyPolicy"), nullptr);
}

TEST_F(ClientIdeMessageTest, SceneValuesOfExitAgeAndHealthTextsSurviveCreationTheRestIsReset) {
    // The fixture's pointer is dropped first, because the object behind it is about to be
    // destroyed.
    receiver = nullptr;
    engine::destroy(&ClientIdeMessage::Instance->gameObject());
    // The old receiver has to be gone before the next one is created; otherwise the new one would
    // count as the second and destroy itself.
    frames(1);
    auto& r = createReceiver(R"("showExit": true, "AGE": 3, "SCIauthor": "A", "SCInumber": "N", "width": 1280)");
    EXPECT_TRUE(r.showExit);
    EXPECT_EQ(r.AGE, 3);
    EXPECT_EQ(r.SCIauthor, "A");
    EXPECT_EQ(r.SCInumber, "N");
    EXPECT_EQ(r.width, 1280);
    EXPECT_EQ(r.initChannel, Channel::Null);
    EXPECT_EQ(r.platform, Platform::Null);
}

TEST_F(ClientIdeMessageTest, ASecondReceiverDestroysItselfAndAnswersStillReachTheFirst) {
    // The builder runs when the scene is loaded, so the second receiver appears while the first is
    // still alive.
    engine().scenes().registerScene("Later", [this](engine::Scene&) { createReceiver(); });
    engine::SceneManager::loadScene("Later");
    frames(2);
    EXPECT_TRUE(log.contains("销毁自身"));
    EXPECT_EQ(engine::GameObject::findObjectsOfType<ClientIdeMessage>().size(), 1u);
    // The duplicate must not have replaced the shared instance before it went, or later requests
    // would queue on a destroyed object.
    EXPECT_EQ(ClientIdeMessage::Instance.get(), receiver);
    bool answered = false;
    ClientIdeSystem::Control("onChannelInfo", ChannelAnswer{[&](const ChannelObj&) { answered = true; }});
    send("callChannel", "");
    EXPECT_TRUE(answered);
}

// The host answers in the very frame a scene with a second receiver (or
// any object of the receiver's name) loads: the duplicate is not destroyed
// yet, but the answer must still reach the receiver of the run.
TEST_F(ClientIdeMessageTest, AnAnswerInTheFrameASecondReceiverAppearsReachesTheFirstOnce) {
    // The second scene holds a plain object that shares only the receiver's name, so finding the
    // target by name alone is not enough to deliver an answer.
    const std::pair<const char*, std::function<void(engine::Scene&)>> scenes[] = {
        {"WithReceiver", [this](engine::Scene&) { createReceiver(); }},
        {"WithNamesake", [](engine::Scene&) { engine::GameObject::create(ClientIdeMessage::kObjectName); }},
    };
    for (const auto& [name, build] : scenes) {
        // Exactly one entry is expected per scene: none would mean the answer was lost to the
        // newcomer, two that it was delivered twice.
        std::vector<bool> results;
        // The request comes before the load, so its callback waits in the first receiver while the
        // newcomer has nothing waiting.
        ClientIdeSystem::Control("ADShowVideo", "buy", FlagAnswer{[&](bool ok) { results.push_back(ok); }});
        engine().scenes().registerScene(name, build);
        engine::SceneManager::loadScene(name);
        send("callMsg", "ok");
        // The frame passes only after the answer was sent; it also lets the duplicate disappear
        // before the next scene is tried.
        frames(1);
        EXPECT_EQ(results, std::vector<bool>{true}) << name;
        EXPECT_EQ(ClientIdeMessage::Instance.get(), receiver) << name;
    }
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

TEST_F(ClientIdeMessageTest, VideoAnswers) {
    std::vector<bool> results;
    auto request = [&] {
        ClientIdeSystem::Control("ADShowVideo", "buy", FlagAnswer{[&](bool ok) { results.push_back(ok); }});
    };
    // Trace: the first request survives the empty message and gets true from "done"; the second
    // gets false from the failure. Each answer empties the slot, so "again" and "late" add
    // nothing.
    request();
    send("callMsg", "");  // no success: still waiting
    EXPECT_TRUE(results.empty());
    send("callMsg", "done");
    request();
    send("callFail", "no fill");
    send("callFail", "again");  // nothing waits: only logged
    send("callMsg", "late");
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_TRUE(log.contains("err：no fill"));
    // Unlike callBool, these two messages may arrive with nobody waiting and raise no error.
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

TEST_F(ClientIdeMessageTest, FlagAnswersAreExactlyTrueAndNeedSomeoneWaiting) {
    std::vector<bool> results;
    // Each request adds its own queue entry and each message uses up one, so three requests need
    // three messages.
    for (int i = 0; i < 3; ++i)
        ClientIdeSystem::Control("onHasShortcutInstalled", FlagAnswer{[&](bool b) { results.push_back(b); }});
    send("callBool", "true");
    // The comparison is exact: a capital letter makes it false, whereas the entrance flags of the
    // channel configuration ignore case.
    send("callBool", "True");
    send("callBool", "1");
    EXPECT_EQ(results, (std::vector<bool>{true, false, false}));
    // The queue is empty by now, so this fourth message is reported as an error.
    send("callBool", "true");
    EXPECT_TRUE(log.contains(LogLevel::Error, "callBool"));
}

TEST_F(ClientIdeMessageTest, PrivacyTextIsDeliveredEvenWhenEmpty) {
    std::vector<std::string> texts;
    ClientIdeSystem::Control("YinSiZhengCeVal", TextAnswer{[&](const std::string& t) { texts.push_back(t); }});
    send("callYSVal", "");
    send("callYSVal", "ignored: nobody waits");
    // One empty entry shows both rules: empty text still reaches the caller, and delivery empties
    // the slot, so the second message finds nobody.
    EXPECT_EQ(texts, std::vector<std::string>{""});
    EXPECT_TRUE(log.contains("没有接收到参数"));
}

TEST_F(ClientIdeMessageTest, PathListsComeAsAJsonArrayOfStrings) {
    std::vector<std::string> paths;
    ClientIdeSystem::Control("onAbPath", PathsAnswer{[&](const std::vector<std::string>& p) { paths = p; }});
    // One element that is no string spoils the whole list; the valid "a" is not delivered on its
    // own.
    send("callAbPath", R"(["a", 1])");
    EXPECT_TRUE(log.contains(LogLevel::Error, "callAbPath"));
    EXPECT_TRUE(receiver->ActionAb);  // a bad payload serves nobody
    // No new request is needed, because the refused payload left the callback in its slot.
    send("callAbPath", R"(["a/b", "c"])");
    EXPECT_EQ(paths, (std::vector<std::string>{"a/b", "c"}));
}

TEST_F(ClientIdeMessageTest, AdParametersAreReadByFieldName) {
    std::vector<RpkADInfo> infos;
    // Two callers face five messages: the empty one and the mistyped one serve nobody, the next
    // two serve one caller each, and the last finds the queue empty and logs an error.
    for (int i = 0; i < 2; ++i)
        ClientIdeSystem::Control("getAdInfo", AdParamAnswer{[&](const RpkADInfo& r) { infos.push_back(r); }});
    send("callRpkAdInfo", "");
    EXPECT_TRUE(log.contains("未获取到参数"));
    // A number written as a string is not converted; the payload is refused with the field named.
    send("callRpkAdInfo", R"({"bannerInterval": "30"})");
    EXPECT_TRUE(log.contains(LogLevel::Error, "bannerInterval"));
    // The unknown key is skipped, and fields the payload leaves out, such as BannerId, stay empty.
    send("callRpkAdInfo", R"({"bannerInterval": 30, "RewardId": "r1", "AdMask": true, "extra": [1]})");
    // This must stop the test on failure, since the lines below read the first element.
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].bannerInterval, 30);
    EXPECT_EQ(infos[0].RewardId, "r1");
    EXPECT_TRUE(infos[0].AdMask);
    EXPECT_EQ(infos[0].BannerId, "");
    send("callRpkAdInfo", "{}");
    send("callRpkAdInfo", "{}");
    EXPECT_EQ(infos.size(), 2u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "没有等待中的回调"));
}

TEST_F(ClientIdeMessageTest, MessagesForMissingComponentsFailWithAnErrorOrTheirOwnLine) {
    struct Case {
        const char* method;
        const char* payload;
        LogLevel level;
        // A piece of the expected line. callNaviteData has two rows because its payload is judged
        // first: code 200 gets as far as looking for the view, while unreadable text ends in the
        // load failure line. The icon row with code "200" as a string counts as a load failure
        // too.
        const char* line;
    } cases[] = {
        {"abMask", "x", LogLevel::Error, "abMask"},
        {"IconSetActive", "true", LogLevel::Error, "IconSetActive"},
        {"callSHowPP", "jump", LogLevel::Error, "callSHowPP"},
        {"SetAutoVideoAd", "30", LogLevel::Error, "SetAutoVideoAd"},
        {"hideNavite", "", LogLevel::Warning, "请添加广告预制体"},
        {"hideIconNavite", "", LogLevel::Warning, "请添加ICON广告预制体"},
        {"callNaviteData", "{\"code\": 200}", LogLevel::Warning, "请添加广告预制体"},
        {"callNaviteData", "not json", LogLevel::Warning, "原生加载失败"},
        {"callIconNaviteData", "{\"code\": \"200\"}", LogLevel::Warning, "原生ICON加载失败"},
    };
    // An ad canvas without views: the ad messages still find none.
    engine::AssetStore::current().addMemoryAsset("Prefabs/AdCanvas", "json", R"({"name": "AdCanvas"})");
    for (auto& c : cases) {
        SCOPED_TRACE(c.method);
        // Clearing per case matters because several rows expect the same text, which an earlier
        // row could otherwise supply.
        log.clear();
        send(c.method, c.payload);
        EXPECT_TRUE(log.contains(c.level, c.line));
    }
}

// An icon view that records what reaches it.
class RecordingIconView final : public IconAdTarget {
public:
    std::vector<std::string> seen;
    void showNativeAD(const KelNaviteAdData& d) override {
        // The first ad's id is recorded only if there is an ad, so an empty list cannot be read
        // out of bounds.
        seen.push_back("show " + std::to_string(d.code) + " " + (d.adList.empty() ? "" : d.adList[0].adId));
    }
    void onCallNativeClose() override { seen.push_back("close"); }
    void setIconShow(bool show) override { seen.push_back(show ? "icon on" : "icon off"); }
};

TEST_F(ClientIdeMessageTest, MessagesReachTheFirstActiveViewInTheScene) {
    // The inactive view is created before the active one, so a search that ignored the active
    // state could come upon it first.
    auto& inactive = engine::GameObject::create("Hidden");
    auto& hiddenView = inactive.addComponent<RecordingIconView>();
    inactive.setActive(false);
    auto& view = engine::GameObject::create("Icons").addComponent<RecordingIconView>();
    send("IconSetActive", "true");
    // Anything but the exact "true" tested above turns the icons off here, as "True" does.
    send("IconSetActive", "True");
    send("callIconNaviteData", R"({"code": 200, "adList": [{"adId": "ad7", "imgUrlList": ["http://x/a.png"]}],
                                   "icon": {"type": 2, "horizontal": "left"}})");
    send("hideIconNavite", "");
    // The third entry comes from the payload's code 200 and the adId of its first ad; the order
    // also shows that each message is passed on as it arrives.
    EXPECT_EQ(view.seen, (std::vector<std::string>{"icon on", "icon off", "show 200 ad7", "close"}));
    EXPECT_TRUE(hiddenView.seen.empty());
}

TEST_F(ClientIdeMessageTest, OperationsCreateACopyOfTheirFeatureEachTime) {
    // The prefab is saved inactive, so a copy is visible only if the handler switches it on; the
    // loop below checks that.
    engine::AssetStore::current().addMemoryAsset("Test/rain", "json", R"({"name": "Rain", "active": false})");
    operation()->LBR = engine::Resources::load<engine::Prefab>("Test/rain");
    send("callAcceptOperate", "Lucky bag rain");
    send("callAcceptOperate", "Lucky bag rain");
    send("callAcceptOperate", "Random props");  // not set: only logged
    std::size_t copies = 0;
    // Copies are placed below the operation object, which is why they are counted among its
    // children.
    for (auto& child : operation()->gameObject().children()) {
        EXPECT_TRUE(child->activeSelf());
        // The comparison adds 1 for a match and 0 otherwise. Two equal messages must give 2, so an
        // existing copy is not reused.
        copies += child->name() == "Rain";
    }
    EXPECT_EQ(copies, 2u);
    EXPECT_TRUE(log.contains("接收到类型Lucky bag rain,请求显示"));
    EXPECT_TRUE(log.contains("福袋雨事件处理"));
    EXPECT_TRUE(log.contains("随机道具事件处理"));
}

TEST_F(ClientIdeMessageTest, UnknownMethodsAreLoggedAndDropped) {
    // An unknown name must not throw out of send; the error line names the method so the mismatch
    // can be found.
    send("noSuchMethod", "x");
    EXPECT_TRUE(log.contains(LogLevel::Error, "noSuchMethod"));
}

}  // namespace
