// Every way the player gains or spends something stored leaves one entry per
// changed value in the grant ledger, naming the feature and, when a video
// paid for it, the video's request.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "LuckyBagFixture.h"
#include "game/host/ScriptedAnswers.h"
#include "game/progress/BrawnManager.h"
#include "game/progress/GrantLedger.h"
#include "game/ui/UIManagerK.h"

using namespace game;

namespace {

// Declared early because the two types need each other: the fixture takes Path as its parameter,
// and Path holds functions that take the fixture.
struct Path;

// The using lines make helpers of the base class public, because the functions in kPaths are not
// members and could not call them otherwise.
class GrantLedgerPathsTest : public lucky_bag_test::LuckyBagTest, public testing::WithParamInterface<Path> {
public:
    using LuckyBagTest::callsStartingWith;
    using LuckyBagTest::run;
    using LuckyBagTest::startOperation;
    using LuckyBagTest::tap;

protected:
    void SetUp() override {
        LuckyBagTest::SetUp();
        // The expected entries quote these amounts, as in "coins 100000 -> 102000", so changing
        // one means changing the table. The entries they leave themselves come before the point
        // where counting begins.
        BrawnManager::Instance().Coins(100000);
        BrawnManager::Instance().Brawns(5);
        ScriptedAnswers::video(*host, ScriptedAnswers::Video::Ok);
    }
public:
    void open(const char* panel) {
        UIManagerK::Instance().ShowPanel(panel);
        run(0.5);
    }
    // "what before -> after by cause" of the entries from `from` on.
protected:
    // Runs the path and checks the entries it left against what it expects.
    void expectEntriesOf(const Path& path, const std::function<void()>& answer);
    // Turns entries into the form in which the table is written, for example "coins 100000 ->
    // 102000 by GetCoinsPanel.GetCoins via video Coins watched".
    static std::vector<std::string> linesFrom(std::size_t from) {
        std::vector<std::string> lines;
        const auto& entries = GrantLedger::Instance().entries();
        for (std::size_t i = from; i < entries.size(); ++i) {
            const Grant& g = entries[i];
            lines.push_back(g.what + " " + g.before + " -> " + g.after + " by " + g.cause);
        }
        return lines;
    }
};

// A word ending in "?" stands for any word it begins: what was drawn at random.
bool matches(const std::string& pattern, const std::string& line) {
    // Both texts are read word by word, so "?" covers one word and never the rest of the line. A
    // cause of several words has to be spelled out in the pattern.
    std::istringstream p(pattern), l(line);
    std::string pw, lw;
    while (p >> pw) {
        // The line ended before the pattern did.
        if (!(l >> lw)) return false;
        const bool open = pw.back() == '?';
        // "GirdBox?" accepts GirdBox4, since only the part before the mark has to match. A lone
        // "?" leaves an empty beginning, which any word has.
        if (open ? !lw.starts_with(pw.substr(0, pw.size() - 1)) : pw != lw) return false;
    }
    // A word left over in the line means that it is longer than the pattern, which is no match
    // either.
    return !(l >> lw);
}

struct Path {
    const char* name;
    // Runs before the entries are counted, so opening a panel may leave entries of its own without
    // upsetting the check.
    std::function<void(GrantLedgerPathsTest&)> prepare;  // not recorded
    std::function<void(GrantLedgerPathsTest&)> act;
    // One pattern per entry, in the order in which the entries were recorded.
    std::vector<std::string> expected;
};

using T = GrantLedgerPathsTest;

// For draws whose prize has to be taken by hand. The time to settle depends on the feature: 8 s
// for a wheel that turns, 0.2 s for a box that opens at once.
void tapAndTake(T& t, const std::string& path, double settle) {
    ASSERT_TRUE(t.tap(path)) << path;
    t.run(settle);
    ASSERT_TRUE(t.tap("TipsPanel/getBtn"));
    t.run(1);
}

// Each row is one feature. A key not stored before shows as none, and whatever depends on the draw
// or on a price is left open with "?". Rows paid by a video name its request in the cause, and
// videoPaidPaths() picks them by that text.
const Path kPaths[] = {
    {"coin top-up", [](T& t) { t.open("GetCoinsPanel"); }, [](T& t) { ASSERT_TRUE(t.tap("GetCoinsPanel/freeBtn")); },
     {"coins 100000 -> 102000 by GetCoinsPanel.GetCoins via video Coins watched"}},
    {"stamina top-up", [](T& t) { t.open("BrawnPanel"); }, [](T& t) { ASSERT_TRUE(t.tap("BrawnPanel/freeBtn")); },
     {"brawns 5 -> 15 by BrawnPanel.GetBrawn via video Brawns watched"}},
    {"level unlock", [](T& t) { t.open("UnlockPanel"); }, [](T& t) { ASSERT_TRUE(t.tap("UnlockPanel/unLockBtn")); },
     {"levels 1 -> 10 by UnlockPanel.UnLockLevel via video unLock watched"}},
    {"gift pack", [](T& t) { t.open("PackPanel"); }, [](T& t) { ASSERT_TRUE(t.tap("PackPanel/getPackBtn")); },
     {"VarnholtPackGetState none -> 1 by PackPanel.GetAllReward via video GetPackItem watched",
      "coins 100000 -> 102000 by PackPanel.GetAllReward via video GetPackItem watched",
      "brawns 5 -> 15 by PackPanel.GetAllReward via video GetPackItem watched"}},
    {"gun bought", [](T& t) { t.open("GunShopPanel"); },
     [](T& t) {
         ASSERT_TRUE(t.tap("GunShopPanel/GetGun1"));
         ASSERT_TRUE(t.tap("GunShopPanel/buyBtn"));
     },
     {"BrindleGun1 none -> 1 by GunShopPanel.BuyGun", "coins 100000 -> ? by GunShopPanel.BuyGun"}},
    {"skin bought", [](T& t) { t.open("SkinShopPanel"); },
     [](T& t) { ASSERT_TRUE(t.tap("SkinShopPanel/skinItems1/buyBtn")); },
     {"OskarinItemSkin1 none -> 1 by SkinShopPanel.Buy", "coins 100000 -> ? by SkinShopPanel.Buy"}},
    {"sign-in", [](T& t) { t.open("SignPanel"); }, [](T& t) { ASSERT_TRUE(t.tap("SignPanel/Sign1")); },
     // Day one signed (2), the six to come not yet (1), all in one save with the coins.
     {"checkDayCount none -> 1 by SignPanel.Sign", "checkDay none -> 2026-12-23 by SignPanel.Sign",
      "CheckInRecord0 none -> 2 by SignPanel.Sign", "CheckInRecord1 none -> 1 by SignPanel.Sign",
      "CheckInRecord2 none -> 1 by SignPanel.Sign", "CheckInRecord3 none -> 1 by SignPanel.Sign",
      "CheckInRecord4 none -> 1 by SignPanel.Sign", "CheckInRecord5 none -> 1 by SignPanel.Sign",
      "CheckInRecord6 none -> 1 by SignPanel.Sign", "coins 100000 -> 100200 by SignPanel.Sign"}},
    {"wheel for coins", [](T& t) { t.open("TurnPanel"); }, [](T& t) { tapAndTake(t, "TurnPanel/coinDrawBtn", 8); },
     // The prize owed while the wheel turns, cleared in the save that pays it.
     {"TurnPanelOwedPrize none -> ? by TurnPanel.PlayTurn", "coins 100000 -> 99500 by TurnPanel.PlayTurn",
      "TurnPanelOwedPrize ? -> 0 by TurnPanel.payTurningPrize", "? ? -> ? by TurnPanel.payTurningPrize"}},
    {"lottery draws for a video", [](T& t) { t.open("DrawPanel"); },
     [](T& t) { ASSERT_TRUE(t.tap("DrawPanel/getCountBtn")); },
     {"VarnholtLotteryDrawCount none -> 5 by DrawPanel.AddDrawCount via video GetDrawCount watched"}},
    {"nine-grid free box", [](T& t) { t.open("GirdPanel"); }, [](T& t) { tapAndTake(t, "GirdPanel/freeBtn", 0.2); },
     {"GirdBox? 0 -> 1 by GirdPanel.openRandomBox", "? ? -> ? by GirdPanel.openRandomBox"}},
    {"lucky bag", [](T& t) { t.startOperation("Random props"); },
     [](T& t) {
         // Presses until the host has been asked for a video, at most six times, so the row need
         // not know how many presses the bag takes. Stopping there keeps further presses from
         // reaching the panel after the request.
         for (int i = 0; i < 6 && t.callsStartingWith("ADShowVideo") == 0; ++i) ASSERT_TRUE(t.tap("FDPanel/openBtn"));
         t.run(0.5);
     },
     {"? ? -> ? by FDPanel.GetReward via video Random props watched"}},
    {"free spin", [](T& t) { t.open("FreeSpinPanel"); },
     [](T& t) {
         ASSERT_TRUE(t.tap("FreeSpinPanel/SpinButton"));
         // The same 7.5 s as for a spin in the free spin tests: delay, longest spin and settling.
         t.run(2 + 4 + 1.5);
     },
     {"? ? -> ? by FreeSpinPanel.Grant"}},
    {"level won", [](T&) {}, [](T& t) { t.open("WinPanel"); }, {"levels 1 -> 2 by WinPanel.ShowPanel"}},
};

// Lets GoogleTest print the name of the row in its messages, as it has no readable way of its own
// to print this struct.
void PrintTo(const Path& p, std::ostream* os) { *os << p.name; }

void GrantLedgerPathsTest::expectEntriesOf(const Path& path, const std::function<void()>& answer) {
    path.prepare(*this);
    // Noted after prepare and before act, so that only the entries made by the act and by the
    // answer are compared.
    const std::size_t from = GrantLedger::Instance().entries().size();
    path.act(*this);
    // Comes after the act, because the request has to be waiting before it can be answered; the
    // frame after it gives the panel time to react.
    answer();
    frames(1);
    const std::vector<std::string> lines = linesFrom(from);
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    // Has to stop the test when the counts differ, because the loop below uses the same index for
    // both lists. The message shows all entries, so an extra or missing one can be seen.
    ASSERT_EQ(lines.size(), path.expected.size()) << all;
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(matches(path.expected[i], lines[i])) << all;
}

TEST_P(GrantLedgerPathsTest, RecordsEveryChangeOnceWithItsCause) {
    // Nothing to do for the answer: SetUp has already scripted the host to answer each video with
    // Ok.
    expectEntriesOf(GetParam(), [] {});
}

INSTANTIATE_TEST_SUITE_P(Features, GrantLedgerPathsTest, testing::ValuesIn(kPaths));

using VideoAnsweredTwiceTest = GrantLedgerPathsTest;

std::vector<Path> videoPaidPaths() {
    std::vector<Path> paths;
    for (const Path& path : kPaths)
        if (path.expected.front().find(" via video ") != std::string::npos) paths.push_back(path);
    return paths;
}

TEST_P(VideoAnsweredTwiceTest, RecordsTheGrantOnce) {
    // Takes back the answer scripted in SetUp, so the request stays open until deliverVideo
    // answers it twice. The expected entries are the same as for one answer, so a second grant
    // shows up as an entry too many.
    ScriptedAnswers::video(*host, std::nullopt);
    expectEntriesOf(GetParam(), [this] { deliverVideo(panel_test::Arrival::Twice, ""); });
}

INSTANTIATE_TEST_SUITE_P(Features, VideoAnsweredTwiceTest, testing::ValuesIn(videoPaidPaths()));

}  // namespace
