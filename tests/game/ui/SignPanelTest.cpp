// The daily sign-in: one grant per local calendar day over a seven-day
// cycle, make-ups for a watched video, and whatever the clock does (past
// midnight, ten days on, set back) no day is paid twice.
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/host/ScriptedAnswers.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/SignPanel.h"
#include "game/ui/UIManagerK.h"

using namespace game;
using engine::DateTime;
using engine::Prefs;

namespace {

// Opens the sign-in panel at chosen dates and reads it back as a seven-letter string. The balance
// starts at 100, so the expected sums are 100 plus the grants, such as 300 after day one.
class SignPanelTest : public panel_test::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        BrawnManager::Instance().Coins(100);
    }
    // The panel opened afresh at the clock's date.
    void open() {
        UIManagerK& ui = UIManagerK::Instance();
        // A panel still registered is hidden and given time to go first, so that ShowPanel builds
        // the display from the clock as it is now.
        if (ui.isRegistered("SignPanel")) {
            ui.HidePanel<SignPanel>();
            run(1.2);
        }
        ui.ShowPanel<SignPanel>();
        run(0.5);
    }
    // Only moves the clock. The tests call open afterwards to see the panel for the new date.
    void at(DateTime t) { clock().set(t); }
    // Each day's control: S sign, M make-up, V signed mark, - none.
    std::string entries() {
        std::string out;
        for (int i = 0; i < SignPanel::kDays; ++i) {
            // The holder counts from 0 and the controls from 1: the last day is checkInButtons6
            // with Sign7 and BuSign7.
            const std::string entry = "SignPanel/checkInButtons" + std::to_string(i) + "/";
            const std::string day = std::to_string(i + 1);
            const bool sign = shown(entry + "Sign" + day), makeUp = shown(entry + "BuSign" + day),
                       done = shown(entry + "Signed");
            // The sum of the three flags is compared with 1, so two controls showing at once give
            // a question mark, which no expected string contains.
            out += sign + makeUp + done > 1 ? '?' : sign ? 'S' : makeUp ? 'M' : done ? 'V' : '-';
        }
        return out;
    }
    int coins() { return BrawnManager::Instance().Coins(); }
    // Signs the current day through its button; false when it is not offered.
    bool signToday() {
        // Taps the first sign button on display and passes on whether the tap worked. No day on
        // offer is a normal answer, which the calendar cases rely on.
        for (int day = 1; day <= SignPanel::kDays; ++day)
            if (shown("SignPanel/Sign" + std::to_string(day))) return tap("SignPanel/Sign" + std::to_string(day));
        return false;
    }
    // Dereferences without a check, so the panel has to be open.
    SignPanel& panel() { return *UIManagerK::Instance().GetPanel<SignPanel>(); }
};

TEST_F(SignPanelTest, AFreshInstallSignsDayOneForTwoHundredCoinsAndStartsTheCycle) {
    at({2026, 12, 23, 10, 0, 0});
    open();
    // Days still ahead are offered as make-ups too, not just missed ones.
    EXPECT_EQ(entries(), "SMMMMMM");
    EXPECT_EQ(callsStartingWith("ADShowNative 101"), 1);
    ASSERT_TRUE(tap("SignPanel/Sign1"));
    EXPECT_EQ(coins(), 300);
    EXPECT_EQ(callsStartingWith("ADShowAlert Congratulations on signing get 200 coin rewards!"), 1);
    EXPECT_EQ(entries(), "VMMMMMM");
    EXPECT_EQ(Prefs::getInt(SignPanel::kCountKey), 1);
    EXPECT_EQ(Prefs::getString(SignPanel::kStartKey), "2026-12-23");
    EXPECT_EQ(textOf("MainPanel/coins"), "300");
    // Written to disk, the grant and the day together.
    const engine::KeyValueStore onDisk(engine::KeyValueStore::current().file());
    EXPECT_EQ(onDisk.getInt(BrawnManager::CoinsPPName), 300);
    EXPECT_EQ(onDisk.getInt("CheckInRecord0"), SignPanel::Signed);

    open();  // the same date again
    EXPECT_EQ(entries(), "VMMMMMM");
    // The button has gone, so the panel is asked directly; it must answer with the alert and pay
    // nothing.
    panel().Sign(1);
    frames(1);
    EXPECT_EQ(callsStartingWith("ADShowAlert Signed in!"), 1);
    EXPECT_EQ(coins(), 300);
    EXPECT_EQ(errors(), "");
}

// One history of sign-ins followed by one more opening, with the controls and the payment expected
// then.
struct Calendar {
    const char* name;
    std::vector<DateTime> signedOn;  // sign-ins, the first starts the cycle
    DateTime opened;
    const char* entries;
    int grant;  // of signing then, 0: nothing to sign
};

// The test library finds this by the argument's namespace and prints the case name instead of the
// bytes of the struct.
void PrintTo(const Calendar& c, std::ostream* os) { *os << c.name; }

class SignCalendarTest : public SignPanelTest, public testing::WithParamInterface<Calendar> {};

TEST_P(SignCalendarTest, TheDayToSignFollowsTheLocalCalendar) {
    const Calendar& c = GetParam();
    // Earlier sign-ins go through the real button at their own dates, so the stored start, count
    // and day records are those the game writes.
    for (const DateTime& day : c.signedOn) {
        at(day);
        open();
        ASSERT_TRUE(signToday()) << day.format() << " " << entries();
    }
    at(c.opened);
    open();
    EXPECT_EQ(entries(), c.entries);
    // Taken after the history, so the difference is this day's grant without the earlier ones.
    const int before = coins();
    EXPECT_EQ(signToday(), c.grant > 0);
    EXPECT_EQ(coins() - before, c.grant);
    if (c.grant == 0) {
        panel().Sign(SignPanel::kDays);  // asked anyway: nothing to mark, nothing paid
        frames(1);
        EXPECT_EQ(coins(), before);
    }
    EXPECT_EQ(errors(), "");
}

// The day is the number of dates since the first sign-in plus one; hours do not count. Two minutes
// across midnight give day 2, while almost a full day on one date stays day 1. From the 23rd to
// the 26th is day 4: days 1 and 2 are signed, day 3 is a make-up, and signing pays 700. Six dates
// on is day 7, and beyond it or before the start nothing can be signed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignCalendarTest,
    testing::Values(
        Calendar{"PastMidnightIsTheNextDay", {{2026, 12, 23, 23, 59, 0}}, {2026, 12, 24, 0, 1, 0}, "VSMMMMM", 400},
        Calendar{"TwentyThreeHoursLaterOnTheSameDate", {{2026, 12, 23, 0, 5, 0}}, {2026, 12, 23, 23, 55, 0},
                 "VMMMMMM", 0},
        Calendar{"ASkippedDayOffersAMakeUp",
                 {{2026, 12, 23, 9, 0, 0}, {2026, 12, 24, 9, 0, 0}},
                 {2026, 12, 26, 9, 0, 0},
                 "VVMSMMM",
                 700},
        Calendar{"TheSeventhDay", {{2026, 12, 23, 9, 0, 0}}, {2026, 12, 29, 9, 0, 0}, "VMMMMMS", 5000},
        Calendar{"TenDaysLaterNothingToSign", {{2026, 12, 23, 9, 0, 0}}, {2027, 1, 2, 9, 0, 0}, "VMMMMMM", 0},
        Calendar{"TheClockSetBackBeforeTheStart", {{2026, 12, 23, 9, 0, 0}}, {2026, 12, 20, 9, 0, 0}, "VMMMMMM",
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignPanelTest, TheClockSetBackAnswersSignedIn) {
    at({2026, 12, 23, 9, 0, 0});
    open();
    ASSERT_TRUE(tap("SignPanel/Sign1"));
    // Two days before the cycle began, where a day worked out from the start would be negative.
    at({2026, 12, 21, 9, 0, 0});
    open();
    panel().Sign(1);
    frames(1);
    EXPECT_EQ(callsStartingWith("ADShowAlert Signed in!"), 1);
    EXPECT_EQ(coins(), 300);
}

TEST_F(SignPanelTest, AMadeUpSeventhDayPaysOnceAndIsNotOfferedAgainWhenItComes) {
    at({2026, 12, 23, 9, 0, 0});
    open();
    ASSERT_TRUE(tap("SignPanel/Sign1"));
    at({2026, 12, 24, 9, 0, 0});
    open();
    // The answer has to be set before the tap, which sends the video request.
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Ok);
    ASSERT_TRUE(tap("SignPanel/BuSign7"));
    frames(1);
    EXPECT_EQ(callsStartingWith("TestADShowVideo sign"), 1);
    EXPECT_EQ(coins(), 300 + 5000);
    // Day 2 is still open to sign: making up day 7 takes no other day's place.
    EXPECT_EQ(entries(), "VSMMMMV");
    EXPECT_EQ(Prefs::getInt(SignPanel::kCountKey), 1);  // make-ups are not counted
    EXPECT_EQ(Prefs::getString(SignPanel::kStartKey), "2026-12-23");
    at({2026, 12, 29, 9, 0, 0});
    open();
    // Day 7 has come but was paid ahead, so it shows its mark and no button. Day 2, not signed in
    // time, has turned into a make-up.
    EXPECT_EQ(entries(), "VMMMMMV");
}

TEST_F(SignPanelTest, ACancelledMakeUpVideoSaysSoAndGrantsNothing) {
    at({2026, 12, 23, 9, 0, 0});
    open();
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Fail);
    ASSERT_TRUE(tap("SignPanel/BuSign3"));
    frames(1);
    EXPECT_EQ(callsStartingWith(
                  "ADShowAlert Only by watching the complete video can the endorsement be successful!"),
              1);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(entries(), "SMMMMMM");
    EXPECT_EQ(Prefs::getInt(SignPanel::kCountKey), 0);  // a make-up never starts the cycle
}

// Runs the same make-up for different arrivals of the video answer, using a new day for each so
// that an earlier payment cannot hide a later one. It starts at day 2 because day 1 has the sign
// button on this date.
TEST_F(SignPanelTest, AMakeUpIsPaidExactlyOnceWheneverTheAnswerArrives) {
    at({2026, 12, 23, 9, 0, 0});
    int day = 2;
    for (panel_test::Arrival arrival : panel_test::kArrivals) {
        SCOPED_TRACE(panel_test::nameOf(arrival));
        open();
        const int before = coins();
        const std::string button = "SignPanel/BuSign" + std::to_string(day);
        ASSERT_TRUE(tap(button));  // the host has not answered yet
        deliverVideo(arrival, "SignPanel/closeBtn");
        const bool never = arrival == panel_test::Arrival::Never;
        // CoinsOf and the record keys count from 0, so day 2 is read at 1 and CheckInRecord1.
        EXPECT_EQ(coins() - before, never ? 0 : SignPanel::CoinsOf(day - 1));
        EXPECT_EQ(Prefs::getInt("CheckInRecord" + std::to_string(day - 1)), never ? 0 : SignPanel::Signed);
        EXPECT_EQ(errors(), "");
        if (!never) {
            // Opened again, the panel builds its buttons from the store, so a paid day must no
            // longer offer the video.
            open();
            EXPECT_FALSE(shown(button));
        }
        ++day;
    }
}

TEST_F(SignPanelTest, TwoMakeUpRequestsForOneDayPayItOnce) {
    at({2026, 12, 23, 9, 0, 0});
    open();
    ASSERT_TRUE(tap("SignPanel/BuSign4"));
    // The second tap works because nothing is marked until an answer arrives. Two requests are
    // then open, and the second ok finds the day already paid: 100 + 700, not 100 + 1400.
    ASSERT_TRUE(tap("SignPanel/BuSign4"));
    send("callMsg", "ok");
    send("callMsg", "ok");
    run(0.5);
    EXPECT_EQ(coins(), 100 + 700);
}

TEST_F(SignPanelTest, AnUnreadableStartDateBecomesTodayLoggedOnceAndPaysNothingTwice) {
    // Day 1 is signed, but the start is not in the year-month-day form the game writes. Today, the
    // 25th, becomes the new start, so today is day 1 again and already carries its mark.
    Prefs::setInt(SignPanel::kCountKey, 1);
    Prefs::setString(SignPanel::kStartKey, "23/12/2026");
    Prefs::setInt("CheckInRecord0", SignPanel::Signed);
    at({2026, 12, 25, 9, 0, 0});
    open();
    EXPECT_EQ(entries(), "VMMMMMM");
    panel().Sign(1);
    frames(1);
    open();
    EXPECT_EQ(coins(), 100);
    int warnings = 0;
    // Adds one for a matching line. The panel was opened twice, so a count of one shows that the
    // date was put right in the store and not merely passed over.
    for (const auto& line : log.lines()) warnings += line.text.find("unreadable sign-in start") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    // One date after the repaired start, which makes it day 2.
    at({2026, 12, 26, 9, 0, 0});  // the next day goes on from there
    open();
    EXPECT_EQ(entries(), "VSMMMMM");
}

}  // namespace
