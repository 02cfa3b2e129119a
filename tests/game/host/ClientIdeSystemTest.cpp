// The host call layer: which host method each overload of Control calls,
// with which argument, which log line it writes and where its answer waits.
#include <gtest/gtest.h>

#include <functional>

#include "HostFixture.h"
#include "game/host/AdShow.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"

using namespace game;

namespace {

// Which of the receiver's slots and queues hold something.
std::string waiting(const ClientIdeMessage& r) {
    // Names are joined by single spaces in a fixed order, so one string comparison tells both that
    // the expected slot is filled and that the others are empty. An empty result means nothing
    // waits.
    std::string out;
    auto add = [&](bool on, const char* name) {
        // The space goes in front of every name but the first, so there is none at either end.
        if (on) out += out.empty() ? name : std::string(" ") + name;
    };
    add(static_cast<bool>(r.Action), "Action");
    add(!r.ActionBool.empty(), "ActionBool");
    add(!r.ActionCh.empty(), "ActionCh");
    add(!r.ActionIMG.empty(), "ActionIMG");
    add(!r.ActionRpkAd.empty(), "ActionRpkAd");
    add(static_cast<bool>(r.ActionString), "ActionString");
    add(static_cast<bool>(r.ActionAb), "ActionAb");
    return out;
}

// Log line of calls without a callback and of video requests. The whole text is compared, so
// spacing and spelling, including "parame", must match the logging code exactly.
std::string blue(const std::string& name, const std::string& parameter) {
    return "<color=#005aff> ============== Cell: " + name + " , parame: " + parameter + " ============ </color>";
}
// Log line of the shortcut, text, path and channel requests. The picture rows differ in the last
// colour digits and the ad parameter row in its wording, so those are written out in full.
std::string yellow(const std::string& name, const std::string& parameter) {
    return "<color=#fbff00> ============== Cell: " + name + " , parame: " + parameter + " ============ </color>";
}

// One row of the table: a call to make and the three traces it must leave behind.
struct Route {
    const char* what;
    // The call is stored and not made at once, so that the test can clear old state immediately
    // before it.
    std::function<void()> call;
    std::string hostCall;  // "METHOD ARGUMENT"
    std::string logLine;
    // The name as waiting() reports it, or empty if the call must leave no callback behind.
    std::string slot;
};

class ClientIdeSystemTest : public host_test::HostTest {};

TEST_F(ClientIdeSystemTest, EveryOverloadCallsItsHostMethodAndLeavesItsAnswerInItsSlot) {
    // The callback does nothing, because this test looks only at where it is stored and never
    // answers it.
    const FlagAnswer flag{[](bool) {}};
    // Rules the rows pin down: a test flag of true puts "Test" before the name, so ADShowNative
    // becomes TestADShowNative, while false leaves it alone. Integers are sent as decimal text. A
    // flag callback on a name that expects none still calls the host, but the callback is dropped.
    // The privacy row logs a description as its parameter although the host receives an empty
    // argument.
    const Route routes[] = {
        {"name", [] { ClientIdeSystem::Control("onLogout"); }, "onLogout ", blue("onLogout", ""), ""},
        {"name, test", [] { ClientIdeSystem::Control("ADInterstitial", true); }, "TestADInterstitial ",
         blue("TestADInterstitial", ""), ""},
        {"name, parameter", [] { ClientIdeSystem::Control("ADShowNative", "101"); }, "ADShowNative 101",
         blue("ADShowNative", "101"), ""},
        {"name, parameter, test", [] { ClientIdeSystem::Control("ADShowNative", "101", true); }, "TestADShowNative 101",
         blue("TestADShowNative", "101"), ""},
        {"name, parameter, no test", [] { ClientIdeSystem::Control("ADShowNative", "103", false); }, "ADShowNative 103",
         blue("ADShowNative", "103"), ""},
        {"name, integer", [] { ClientIdeSystem::Control("onReqOperate", 3); }, "onReqOperate 3",
         blue("onReqOperate", "3"), ""},
        {"video, test, flag", [&] { ClientIdeSystem::Control("ADShowVideo", "Coins", true, flag); },
         "TestADShowVideo Coins", blue("TestADShowVideo", "Coins"), "Action"},
        {"video, flag", [&] { ClientIdeSystem::Control("ADShowVideo", "buy", flag); }, "ADShowVideo buy",
         blue("ADShowVideo", "buy"), "Action"},
        {"other name, flag: dropped", [&] { ClientIdeSystem::Control("onLogout", flag); }, "onLogout ",
         blue("onLogout", ""), ""},
        {"shortcut, flag", [&] { ClientIdeSystem::Control("onInstallShortcut", flag); }, "onInstallShortcut ",
         yellow("onInstallShortcut", ""), "ActionBool"},
        {"shortcut, empty parameter, flag", [&] { ClientIdeSystem::Control("onHasShortcutInstalled", "", flag); },
         "onHasShortcutInstalled ", yellow("onHasShortcutInstalled", ""), "ActionBool"},
        {"startup shortcut, flag", [&] { ClientIdeSystem::Control("isStartupByShortcut", flag); },
         "isStartupByShortcut ", yellow("isStartupByShortcut", ""), "ActionBool"},
        {"text", [] { ClientIdeSystem::Control("YinSiZhengCeVal", TextAnswer{[](const std::string&) {}}); },
         "YinSiZhengCeVal ", yellow("YinSiZhengCeVal", "隐私政策内容"), "ActionString"},
        {"paths", [] { ClientIdeSystem::Control("onAbPath", PathsAnswer{[](const std::vector<std::string>&) {}}); },
         "onAbPath ", yellow("onAbPath", ""), "ActionAb"},
        {"picture, integer", [] { ClientIdeSystem::Control("CustomizeImg", 2, PictureAnswer{[](PicturePtr) {}}); },
         "CustomizeImg 2", "<color=#fbff11> ============== Cell: CustomizeImg , parame: 2 ============ </color>",
         "ActionIMG"},
        {"picture, parameter", [] { ClientIdeSystem::Control("CustomizeImg", "3", PictureAnswer{[](PicturePtr) {}}); },
         "CustomizeImg 3", "<color=#fbff11> ============== Cell: CustomizeImg , parame: 3 ============ </color>",
         "ActionIMG"},
        {"channel", [] { ClientIdeSystem::Control("onChannelInfo", ChannelAnswer{[](const ChannelObj&) {}}); },
         "onChannelInfo ", yellow("onChannelInfo", ""), "ActionCh"},
        {"channel, parameter",
         [] { ClientIdeSystem::Control("onChannelInfo", "p", ChannelAnswer{[](const ChannelObj&) {}}); },
         "onChannelInfo p", yellow("onChannelInfo", "p"), "ActionCh"},
        {"ad parameters", [] { ClientIdeSystem::Control("getAdInfo", AdParamAnswer{[](const RpkADInfo&) {}}); },
         "getAdInfo ", "<color=#fbff00> ============== Cell: 请求AD参数 ============ </color>", "ActionRpkAd"},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.what);
        host->clearCalls();
        log.clear();
        // Callbacks left by the previous row would show up in waiting() and hide where this row's
        // own went, so every slot and queue is emptied. Single slots are reset by assignment,
        // queues by clear.
        receiver->Action = {};
        receiver->ActionBool.clear();
        receiver->ActionCh.clear();
        receiver->ActionIMG.clear();
        receiver->ActionRpkAd.clear();
        receiver->ActionString = {};
        receiver->ActionAb = {};
        r.call();
        // Comparing the whole list also rules out a second host call.
        EXPECT_EQ(hostCalls(), std::vector<std::string>{r.hostCall});
        // This must stop the test if no line was written, because the next check reads the first
        // one.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, r.logLine);
        EXPECT_EQ(waiting(*receiver), r.slot);
    }
}

// The argument packs four parts joined by underscores: text, flag and two numbers. Sound "s" with
// 1.5 and 0.25 becomes s_true_1.5_0.25. Parts the caller omits are sent as empty text, true and 0,
// which is why a call without text starts with an underscore.
TEST_F(ClientIdeSystemTest, AudioCodesBecomeHostMethodsWithResourceFlagAndTimes) {
    struct Case {
        std::function<void()> call;
        // The host's method name can differ from the code's name: SetMusic arrives as OpenMusic
        // and SetSound as OpenSound. Code 0 has an empty method name, so its entry begins with the
        // separating space.
        std::string hostCall;
    } cases[] = {
        {[] { ClientIdeSystem::Control(ClientIde::PlaySound, "Sounds/Button"); }, "PlaySound Sounds/Button_true_0_0"},
        {[] { ClientIdeSystem::Control(ClientIde::PauseMusic, false); }, "PauseMusic _false_0_0"},
        {[] { ClientIdeSystem::Control(ClientIde::SetMusic, "m", false); }, "OpenMusic m_false_0_0"},
        // The loop flag of the full form is never sent.
        {[] { ClientIdeSystem::Control(ClientIde::SetSound, "s", false, 1.5f, 0.25f); }, "OpenSound s_true_1.5_0.25"},
        {[] { ClientIdeSystem::Control(ClientIde::StopMusic); }, "StopMusic _true_0_0"},
        {[] { ClientIdeSystem::Control(ClientIde::PauseSound, "x", true); }, "PauseSound x_true_0_0"},
        {[] { ClientIdeSystem::Control(0); }, " _true_0_0"},
    };
    // Cleared once before the loop and not per case, so that the check at the end covers all audio
    // calls: they write no log line.
    log.clear();
    for (auto& c : cases) {
        host->clearCalls();
        c.call();
        EXPECT_EQ(hostCalls(), std::vector<std::string>{c.hostCall});
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ClientIdeSystemTest, AudioCodeOutsideTheTableSendsNothing) {
    // Creating the receiver already called onReady, which would otherwise make the list below
    // non-empty.
    host->clearCalls();
    // The two codes lie beyond either end of the table, one sent without text and one with it.
    // Each logs one error, hence the count of 2.
    ClientIdeSystem::Control(9);
    ClientIdeSystem::Control(-1, "x");
    EXPECT_TRUE(host->calls().empty());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2u);
}

TEST_F(ClientIdeSystemTest, SingleSlotsKeepOnlyTheLatestCallback) {
    std::vector<std::string> answered;
    // The prefix tells which callback ran, since both would receive the same text.
    ClientIdeSystem::Control("YinSiZhengCeVal",
                             TextAnswer{[&](const std::string& t) { answered.push_back("1:" + t); }});
    ClientIdeSystem::Control("YinSiZhengCeVal",
                             TextAnswer{[&](const std::string& t) { answered.push_back("2:" + t); }});
    ClientIdeSystem::Control("ADShowVideo", "a", FlagAnswer{[&](bool) { answered.push_back("video a"); }});
    ClientIdeSystem::Control("ADShowVideo", "b", FlagAnswer{[&](bool) { answered.push_back("video b"); }});
    send("callYSVal", "text");
    send("callMsg", "ok");
    // Two requests of each kind but one answer each: the first callbacks were overwritten and are
    // never called, not even with a failure.
    EXPECT_EQ(answered, (std::vector<std::string>{"2:text", "video b"}));
}

TEST_F(ClientIdeSystemTest, AVideoRequestWithoutAnswerClearsTheWaitingOne) {
    bool called = false;
    ClientIdeSystem::Control("ADShowVideo", "a", FlagAnswer{[&](bool) { called = true; }});
    // The form without a callback must still empty the slot. The answer does not say which request
    // it belongs to, so a callback left from "a" would take the result of "b".
    ClientIdeSystem::Control("ADShowVideo", "b");
    send("callMsg", "ok");
    EXPECT_FALSE(called);
}

TEST_F(ClientIdeSystemTest, QueuedRequestsAreAnsweredOldestFirst) {
    std::vector<int> order;
    for (int i = 1; i <= 2; ++i)
        ClientIdeSystem::Control("onChannelInfo", ChannelAnswer{[&, i](const ChannelObj&) { order.push_back(i); }});
    // One message answers one request, so the second caller has to stay in the queue until the
    // next message comes.
    send("callChannel", "");
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_EQ(receiver->ActionCh.size(), 1u);
    send("callChannel", "");
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ClientIdeSystemTest, AHostMethodTheHostLacksIsAnErrorForTheCaller) {
    // The fake host now rejects this one method; the check on AdMore shows that the others still
    // work.
    host->refuse("ADShowQuit");
    // The exception passes through both AdShow and the call layer, so the caller has to be ready
    // for it.
    EXPECT_THROW(AdShow::AdQuit(), engine::HostError);
    EXPECT_NO_THROW(AdShow::AdMore());
}

// A request whose host call fails must not stay queued: the next answer
// would go to it while the next caller waits for ever.
TEST_F(ClientIdeSystemTest, AFailedHostCallTakesItsQueuedAnswerBack) {
    // One request for each of the four queues: ActionBool, ActionCh, ActionIMG and ActionRpkAd.
    const std::pair<const char*, std::function<void()>> requests[] = {
        {"onHasShortcutInstalled", [] { ClientIdeSystem::Control("onHasShortcutInstalled", FlagAnswer{[](bool) {}}); }},
        {"onChannelInfo", [] { ClientIdeSystem::Control("onChannelInfo", ChannelAnswer{[](const ChannelObj&) {}}); }},
        {"CustomizeImg", [] { ClientIdeSystem::Control("CustomizeImg", 1, PictureAnswer{[](PicturePtr) {}}); }},
        {"getAdInfo", [] { ClientIdeSystem::Control("getAdInfo", AdParamAnswer{[](const RpkADInfo&) {}}); }},
    };
    for (const auto& [method, request] : requests) {
        // The refusal is not lifted after the loop; the request for onHasShortcutInstalled further
        // down depends on that.
        host->refuse(method);
        EXPECT_THROW(request(), engine::HostError) << method;
        // Checked after each request, so an entry left behind is reported under the method that
        // caused it.
        EXPECT_EQ(waiting(*receiver), "") << method;
    }
    std::vector<std::string> answered;
    EXPECT_THROW(ClientIdeSystem::Control("onHasShortcutInstalled",
                                          FlagAnswer{[&](bool) { answered.push_back("abandoned"); }}),
                 engine::HostError);
    // A different method, but its callback shares the ActionBool queue with the refused one. Had
    // the abandoned callback stayed there, it would be the oldest and would take the "true" sent
    // next.
    ClientIdeSystem::Control("onInstallShortcut", FlagAnswer{[&](bool ok) { answered.push_back(ok ? "yes" : "no"); }});
    send("callBool", "true");
    EXPECT_EQ(answered, std::vector<std::string>{"yes"});
}

class WithoutReceiverTest : public host_test::HostTest {
protected:
    // GoogleTest runs the constructor before SetUp, so the choice is made before any set-up step
    // can read it.
    WithoutReceiverTest() { withReceiver = false; }
};

TEST_F(WithoutReceiverTest, RequestsThatAwaitAnAnswerAreGivenUpBeforeTheHostHearsOfThem) {
    ClientIdeSystem::Control("onChannelInfo", ChannelAnswer{[](const ChannelObj&) {}});
    ClientIdeSystem::Control("ADShowVideo", "buy", FlagAnswer{[](bool) {}});
    ClientIdeSystem::Control("onInstallShortcut", FlagAnswer{[](bool) {}});
    // Not even the request itself goes out: with no receiver there is nowhere to keep the
    // callback, so the check has to come before the host call.
    EXPECT_TRUE(host->calls().empty());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 3u);
    // A call without a callback needs no receiver and goes through as usual.
    ClientIdeSystem::Control("ADShowNative", "101");
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"ADShowNative 101"});
}

}  // namespace
