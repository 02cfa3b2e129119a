/*
 * Translates the game's ad moments and service requests into ClientIdeSystem calls. Plain
 * placements pass through two helpers that differ in one extra true argument. Requests that expect
 * a reply wrap their callbacks in a ChannelAnswer or FlagAnswer, which owns them until the host
 * answers.
 */
#include "game/host/AdShow.h"

#include "engine/core/Log.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/localization/LanguageManager.h"

namespace game {

using engine::Log;

namespace {

void placement(std::string_view code) { ClientIdeSystem::Control(ClientIde::Native, code); }
void testPlacement(std::string_view code) { ClientIdeSystem::Control(ClientIde::Native, code, true); }

// Skips an empty callback, so a caller interested in one outcome can leave the other one empty.
void run(const AdShow::Callback& callback) {
    if (callback) callback();
}

engine::DateTime dateOf(const engine::DateTime& t) { return {t.year, t.month, t.day, 0, 0, 0}; }

}  // namespace

void AdShow::AdCom() { placement("101"); }
void AdShow::AdLoad() { placement("102"); }
void AdShow::AdWin() { testPlacement("103"); }
void AdShow::AdLost() { testPlacement("104"); }
void AdShow::AdLevelChoose() { placement("105"); }
void AdShow::AdHome() { placement("106"); }
void AdShow::AdOther() { placement("107"); }
void AdShow::AdInGame() { placement("108"); }
void AdShow::AdInGamePause() { placement("109"); }
void AdShow::AdStartToGame() { placement("110"); }
void AdShow::AdLoadEnd() { placement("144"); }

void AdShow::AdPause() {
    AdCom();
    ClientIdeSystem::Control(ClientIde::TestInterstitial);
}

void AdShow::AdQuit() { ClientIdeSystem::Control(ClientIde::Quit); }
void AdShow::AdLogout() { ClientIdeSystem::Control(ClientIde::Logout); }
void AdShow::AdYscl() { ClientIdeSystem::Control(ClientIde::Yscl); }
void AdShow::AdMore() { ClientIdeSystem::Control(ClientIde::MoreExciting); }
void AdShow::AdSideBar() { ClientIdeSystem::Control(ClientIde::onSideBar); }
void AdShow::AdVibShort() { ClientIdeSystem::Control(ClientIde::vibShort); }
void AdShow::AdVibLong() { ClientIdeSystem::Control(ClientIde::vibLong); }

// Any language other than Chinese gets the English text. The result is a copy, so it stays valid
// after the caller's views are gone.
std::string AdShow::AdFanYi(std::string_view chinese, std::string_view english) {
    return std::string(LanguageManager::mLanguage() == Language::Chinese ? chinese : english);
}

void AdShow::AdAlert(std::string_view chinese, std::string_view english) {
    ClientIdeSystem::IS_HOST_CLIENT(ClientIde::Alert, AdFanYi(chinese, english), {});
}

// The callbacks are moved into the answer because the reply may come after this method has
// returned. One of them is chosen per reply: showExit true runs action, false runs exitAction.
void AdShow::AdQuitFrom(Callback action, Callback exitAction) {
    ClientIdeSystem::Control(
        ClientIde::ChannelInfo,
        ChannelAnswer{[action = std::move(action), exitAction = std::move(exitAction)](const ChannelObj& channel) {
            run(channel.showExit ? action : exitAction);
        }});
}

void AdShow::AdIsOppo(Callback action) {
    ClientIdeSystem::Control(ClientIde::ChannelInfo,
                             ChannelAnswer{[action = std::move(action)](const ChannelObj& channel) {
                                 Log::info(std::string(identifierOf(channel.initChannel)));
                                 // On every other channel action is dropped without running, and
                                 // the caller gets no sign of it.
                                 if (channel.initChannel == Channel::oppo) run(action);
                             }});
}

void AdShow::AdDesktop(Callback istrue, Callback isfalse) {
    ClientIdeSystem::Control(ClientIde::installShortcut,
                             FlagAnswer{[istrue = std::move(istrue), isfalse = std::move(isfalse)](bool created) {
                                 // The caller's callback runs before the result is logged, so its
                                 // own log lines come first.
                                 run(created ? istrue : isfalse);
                                 Log::info(created ? "创建桌面图标成功!" : "创建桌面图标失败!");
                             }});
}

std::int32_t AdShow::AdDayDiff(const engine::DateTime& dateStart, const engine::DateTime& dateEnd) {
    // The time of day plays no part: 23:00 on one day to 01:00 on the next counts as 1, and the
    // reverse as -1. dateOf strips the time for the log line alone, which reads end-start=days.
    const auto days = static_cast<std::int32_t>(dateEnd.dayNumber() - dateStart.dayNumber());
    Log::info(dateOf(dateEnd).format() + "-" + dateOf(dateStart).format() + "=" + std::to_string(days));
    return days;
}

}  // namespace game
