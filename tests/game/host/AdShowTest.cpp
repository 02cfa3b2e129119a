// Numbered placements and host services.
#include <gtest/gtest.h>

#include <functional>

#include "HostFixture.h"
#include "game/host/AdShow.h"
#include "game/localization/LanguageManager.h"

using namespace game;

namespace {

class AdShowTest : public host_test::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // Drops the calls recorded during set-up, so tests see just those they cause.
        host->clearCalls();
    }
};

// A recorded call is the method name, a space and the argument, so a call without argument text
// ends in a space. The whole list is compared, so an extra call or a changed order fails too:
// AdPause must send its native placement before the interstitial.
TEST_F(AdShowTest, PlacementsSendTheirCodes) {
    struct Case {
        void (*placement)();
        std::vector<std::string> calls;
    } cases[] = {
        {&AdShow::AdCom, {"ADShowNative 101"}},
        {&AdShow::AdLoad, {"ADShowNative 102"}},
        {&AdShow::AdWin, {"TestADShowNative 103"}},
        {&AdShow::AdLost, {"TestADShowNative 104"}},
        {&AdShow::AdLevelChoose, {"ADShowNative 105"}},
        {&AdShow::AdHome, {"ADShowNative 106"}},
        {&AdShow::AdOther, {"ADShowNative 107"}},
        {&AdShow::AdInGame, {"ADShowNative 108"}},
        {&AdShow::AdInGamePause, {"ADShowNative 109"}},
        {&AdShow::AdStartToGame, {"ADShowNative 110"}},
        {&AdShow::AdLoadEnd, {"ADShowNative 144"}},
        {&AdShow::AdPause, {"ADShowNative 101", "TestADInterstitial "}},
        {&AdShow::AdQuit, {"ADShowQuit "}},
        {&AdShow::AdLogout, {"onLogout "}},
        {&AdShow::AdYscl, {"YinSiZhengCe "}},
        {&AdShow::AdMore, {"ADShowMoreExciting "}},
        {&AdShow::AdSideBar, {"onShowSideCardView "}},
        {&AdShow::AdVibShort, {"onVibrateShort "}},
        {&AdShow::AdVibLong, {"onVibrateLong "}},
    };
    for (auto& c : cases) {
        host->clearCalls();
        c.placement();
        EXPECT_EQ(hostCalls(), c.calls);
    }
}

TEST_F(AdShowTest, AlertsAndTranslationsFollowTheLanguage) {
    const char* zh = "恭喜成功领取2000金币!";
    const char* en = "Congratulations on successfully get 2000 coins!";
    // Sent before a language is chosen, and it comes out in English.
    AdShow::AdAlert(zh, en);
    LanguageManager::setLanguage(Language::Chinese);
    AdShow::AdAlert(zh, en);
    EXPECT_EQ(hostCalls(),
              (std::vector<std::string>{std::string("ADShowAlert ") + en, std::string("ADShowAlert ") + zh}));
    EXPECT_EQ(AdShow::AdFanYi("是", "yes"), "是");
    LanguageManager::setLanguage(Language::English);
    EXPECT_EQ(AdShow::AdFanYi("是", "yes"), "yes");
}

// Each question waits for the next channel answer. The first answer has no showExit and runs the
// quit action, the second sets it to true and runs the dialog, which gives "quit", "dialog".
TEST_F(AdShowTest, QuitAsksTheChannelWhetherToShowTheGamesOwnExitDialog) {
    std::vector<std::string> ran;
    auto ask = [&] { AdShow::AdQuitFrom([&] { ran.push_back("dialog"); }, [&] { ran.push_back("quit"); }); };
    ask();
    send("callChannel", R"({"channelName": "vivo"})");
    ask();
    send("callChannel", R"({"showExit": true})");
    AdShow::AdQuitFrom(nullptr, nullptr);  // absent actions do nothing
    send("callChannel", "{}");
    EXPECT_EQ(ran, (std::vector<std::string>{"quit", "dialog"}));
}

// The channel name has to match exactly: "oppo_rpk" does not count although it begins with "oppo",
// so one of the three answers runs the action.
TEST_F(AdShowTest, OppoCheckRunsItsActionOnlyOnOppo) {
    int runs = 0;
    for (const char* channel : {"oppo", "oppo_rpk", "vivo"}) {
        AdShow::AdIsOppo([&] { ++runs; });
        send("callChannel", std::string(R"({"channelName": ")") + channel + "\"}");
    }
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.contains("oppo_rpk"));
}

TEST_F(AdShowTest, DesktopShortcutRunsTheMatchingActionThenLogs) {
    std::vector<std::string> order;
    // The sink writes into the same list as the actions, which makes their relative order visible.
    // The text filter keeps unrelated log lines out.
    engine::Log::SinkId sink = engine::Log::addSink([&](engine::LogLevel, std::string_view t) {
        if (t.find("桌面图标") != std::string_view::npos) order.push_back(std::string(t));
    });
    for (const char* answer : {"true", "false"}) {
        AdShow::AdDesktop([&] { order.push_back("istrue"); }, [&] { order.push_back("isfalse"); });
        send("callBool", answer);
    }
    // The sink refers to the local list, so it is removed before the list goes out of scope.
    engine::Log::removeSink(sink);
    EXPECT_EQ(order, (std::vector<std::string>{"istrue", "创建桌面图标成功!", "isfalse", "创建桌面图标失败!"}));
    EXPECT_EQ(hostCalls().front(), "onInstallShortcut ");
}

// Both times are cut to midnight before subtracting. 23:59 to 00:01 is two minutes but one day,
// the reverse is -1, and 28 February to 1 March 2028 is two because of the leap day.
TEST(AdDayDiff, CountsCalendarDaysNotHours) {
    engine::LogCapture log;
    using engine::DateTime;
    struct Case {
        DateTime start, end;
        int days;
    } cases[] = {
        {{2026, 12, 23, 23, 59, 0}, {2026, 12, 24, 0, 1, 0}, 1},
        {{2026, 12, 23, 12, 0, 0}, {2026, 12, 23, 12, 0, 0}, 0},
        {{2026, 12, 23, 0, 0, 0}, {2026, 12, 23, 23, 59, 59}, 0},
        {{2026, 12, 24, 0, 1, 0}, {2026, 12, 23, 23, 59, 0}, -1},
        {{2026, 12, 31, 22, 0, 0}, {2027, 1, 1, 1, 0, 0}, 1},
        {{2028, 2, 28, 12, 0, 0}, {2028, 3, 1, 12, 0, 0}, 2},
    };
    for (auto& c : cases) EXPECT_EQ(AdShow::AdDayDiff(c.start, c.end), c.days) << c.start.format();
    // The first line logged belongs to the first row. It gives the end date before the start date,
    // both at midnight, and then the difference.
    EXPECT_EQ(log.lines().front().text, "2026-12-24 00:00:00-2026-12-23 00:00:00=1");
}

}  // namespace
