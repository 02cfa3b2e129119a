/*
 * Runs a seven-day sign-in calendar kept in stored preferences: a count, a start date and one
 * record per day. Refresh derives today's index, diffDay, from the start date, loads the records
 * and draws the entries. Sign marks today and pays its coins; BuSign does the same for a chosen
 * day once a reward video has been watched. Both store their change first and then call Refresh,
 * so the panel shows what was stored. Days are 1 to 7 in button names and 0 to 6 everywhere else.
 */
#include "game/ui/SignPanel.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/audio/ButtonClicks.h"
#include "game/host/AdShow.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/MainPanel.h"
#include "game/ui/RewardVideo.h"
#include "game/ui/UIManagerK.h"
#include "game/progress/GrantLedger.h"

namespace game {

using engine::Log;
using engine::Prefs;

namespace {

// By zero-based day: the first day pays 200 and the seventh 5000.
constexpr std::int32_t kCoins[SignPanel::kDays] = {200, 400, 600, 700, 900, 1000, 5000};

// The values are child positions inside a day's entry, so reordering those children in the asset
// breaks the markers.
enum Marker { MakeUp = 3, SignIn = 4, SignedMark = 5 };

void setMarkers(engine::GameObject& entry, bool makeUp, bool signIn, bool signedMark) {
    for (auto [index, on] : {std::pair{MakeUp, makeUp}, std::pair{SignIn, signIn}, std::pair{SignedMark, signedMark}})
        if (engine::GameObject* marker = entry.child(index)) marker->setActive(on);
}

engine::DateTime today() { return engine::Engine::current().clock().now(); }

}  // namespace

void SignPanel::fields(engine::FieldSet<SignPanel>& f) {
    f.inherit<BasePanel>()
        .field("closeBtn", &SignPanel::closeBtn)
        .field("checkInButtons", &SignPanel::checkInButtons)
        .field("rewardDay", &SignPanel::rewardDay);
}

std::string SignPanel::recordKey(int day) { return kRecordKey + std::to_string(day); }

// Keeps the first ten characters, the date without its time; readDate puts midnight back on before
// parsing.
std::string SignPanel::dateText(const engine::DateTime& t) { return t.format().substr(0, 10); }

std::optional<engine::DateTime> SignPanel::readDate(const std::string& text) {
    return engine::DateTime::parse(text + " 00:00:00");
}

// Index 3 gives 700; an index outside 0 to 6, such as 7, falls back to the first day's 200.
std::int32_t SignPanel::CoinsOf(std::int32_t dayIndex) {
    return dayIndex >= 1 && dayIndex < kDays ? kCoins[dayIndex] : kCoins[0];
}

void SignPanel::Init() {
    bindClick(*this, closeBtn.get(), [] { UIManagerK::Instance().HidePanel<SignPanel>(); });
    engine::Ref<SignPanel> self = this;
    for (std::int32_t day = 1; day <= kDays; ++day) {
        // Passes the day counted from 1; Sign and BuSign subtract 1 themselves.
        bindOperation(*this, "Sign" + std::to_string(day), [self, day] {
            if (self) self->Sign(day);
        });
        bindOperation(*this, "BuSign" + std::to_string(day), [self, day] {
            if (self) self->BuSign(day);
        });
    }
    Refresh();
}

void SignPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdCom();
}

void SignPanel::HidePanel(Callback cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

// With no sign-in counted yet, diffDay keeps the value it had. Otherwise it is the days since the
// start, capped at rewardDay: three days after the first sign-in it is 3, given a cap of at least
// 3.
void SignPanel::Refresh() {
    const std::int32_t count = Prefs::getInt(kCountKey, 0);
    const std::string start = Prefs::getString(kStartKey);
    if (count >= 1) {
        // A start date nobody can read becomes today: the day in hand stays
        // signed, no day is given twice, and tomorrow goes on from there.
        std::optional<engine::DateTime> first = readDate(start);
        if (!first) {
            Log::warning("unreadable sign-in start \"" + start + "\", taken as today");
            first = today();
            GrantLedger::Cause cause("SignPanel.Refresh");
            // Written back so that the next Refresh finds a readable date and counts from it.
            grantString(kStartKey, dateText(*first));
            Prefs::save();
        }
        diffDay = std::min(AdShow::AdDayDiff(*first, today()), rewardDay);
    }
    Log::info(std::to_string(diffDay));
    for (int i = 0; i < kDays; ++i) {
        checkInRecords[i] = Prefs::getInt(recordKey(i), Unknown);
        // Days still to come count as not signed unless their record says Signed. Sign stores
        // this, so a day that passes without a sign-in is later read as NotSigned and its entry
        // offers the make-up.
        if (i > diffDay && checkInRecords[i] != Signed) checkInRecords[i] = NotSigned;
    }
    // Bounded by both sizes, as the asset may list more or fewer entries than there are days.
    for (std::size_t i = 0; i < checkInButtons.size() && i < kDays; ++i)
        if (checkInButtons[i]) showEntry(*checkInButtons[i], static_cast<int>(i));
}

// A day not signed offers the sign-in if it is today and the make-up otherwise. An Unknown day
// other than today keeps its markers as they are.
void SignPanel::showEntry(engine::GameObject& entry, int day) {
    const bool current = day == diffDay;
    switch (checkInRecords[day]) {
        case Signed: setMarkers(entry, false, false, true); break;
        case NotSigned: setMarkers(entry, !current, current, false); break;
        default:
            if (current) setMarkers(entry, false, true, false);
            break;
    }
}

void SignPanel::writeRecords() {
    for (int i = 0; i < kDays; ++i) grantInt(recordKey(i), checkInRecords[i]);
}

// The day signed is diffDay, whichever Sign button was pressed; id only sets signId.
void SignPanel::Sign(std::int32_t id) {
    GrantLedger::Cause cause("SignPanel.Sign");
    signId = id - 1;
    // A count above 0 with diffDay 0 means the first sign-in was made today. A count of 0 passes,
    // which lets that first sign-in through.
    if (Prefs::getInt(kCountKey, 0) > 0 && diffDay < 1) {
        AdShow::AdAlert("今日已签到!", "Signed in!");
        return;
    }
    // Past the seventh day there is no day to sign; the panel offers none.
    if (diffDay < 0 || diffDay >= kDays) {
        Log::info("今日已签到");
        return;
    }
    // Both Unknown and NotSigned must stay below Signed in value; a day already signed pays
    // nothing.
    if (checkInRecords[diffDay] < Signed) {
        checkInRecords[diffDay] = Signed;
        const auto unsigned_ = std::count(checkInRecords.begin(), checkInRecords.end(), Unknown);
        Log::info("今日签到成功，未签到天数为" + std::to_string(unsigned_));
        grantInt(kCountKey, Prefs::getInt(kCountKey, 0) + 1);
        // Only the first day sets the start, since every later diffDay is measured from it.
        if (diffDay == 0) grantString(kStartKey, dateText(today()));
        // The day's record goes into the same save as its coins.
        writeRecords();
        GetReward(diffDay);
    } else {
        Log::info("今日已签到");
    }
    writeRecords();
    Prefs::save();
    Refresh();
}

void SignPanel::BuSign(std::int32_t id) {
    // Keeps the index within 0 to 6 before it is used for a key and a reward.
    if (id < 1 || id > kDays) return;
    signId = id - 1;
    Log::info("补签" + std::to_string(signId));
    requestRewardVideo(
        "sign",
        [day = signId] {
            GrantLedger::Cause cause("SignPanel.BuSign");
            // A second answer for the same day finds it signed.
            const std::string key = recordKey(day);
            if (Prefs::getInt(key, Unknown) == Signed) return;
            // The record is stored before the coins are added, so a repeated answer stops at the
            // check above. The sign-in count and start date are untouched.
            grantInt(key, Signed);
            GetReward(day);
            UIManagerK& ui = UIManagerK::Instance();
            if (ui.isRegistered("SignPanel"))
                if (SignPanel* panel = ui.GetPanel<SignPanel>()) panel->Refresh();
        },
        {"观看完整视频才能补签成功!", "Only by watching the complete video can the endorsement be successful!"});
}

// The parameter is a zero-based day and may be a past one: BuSign(3) passes 2, which pays 600. The
// main panel's counter is updated only if the manager returns that panel.
void SignPanel::GetReward(std::int32_t today) {
    const std::int32_t n = CoinsOf(today);
    BrawnManager::Instance().AddCoins(n);
    if (MainPanel* main = UIManagerK::Instance().GetPanel<MainPanel>()) main->ChangeCoins();
    AdShow::AdAlert("恭喜签到获得 " + std::to_string(n) + " 金币奖励!",
                    "Congratulations on signing get " + std::to_string(n) + " coin rewards!");
}

ENGINE_REGISTER_COMPONENT(SignPanel);

}  // namespace game
