#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Function.h"

namespace game {

// Every moment of the game that may show an ad is one numbered placement;
// the host decides what, if anything, is shown. Also the small host
// services (quit, logout, privacy, more games, alerts, vibration, sidebar,
// desktop shortcut). All static, no state.
class AdShow {
public:
    using Callback = engine::Function<void()>;

    static void AdCom();          // "101": a secondary panel or dialog opens
    static void AdLoad();         // "102": loading starts
    static void AdWin();          // "103", test variant: the win panel opens
    static void AdLost();         // "104", test variant: the lose panel opens
    static void AdLevelChoose();  // "105": the level panel opens
    static void AdHome();         // "106": the main menu comes back
    static void AdOther();        // "107"
    static void AdInGame();       // "108": in-level panels
    static void AdInGamePause();  // "109"
    static void AdStartToGame();  // "110"
    static void AdLoadEnd();      // "144": loading ends
    static void AdPause();        // "101", then the interstitial

    static void AdQuit();
    static void AdLogout();
    static void AdYscl();
    static void AdMore();
    static void AdAlert(std::string_view chinese, std::string_view english);
    static std::string AdFanYi(std::string_view chinese, std::string_view english);
    static void AdSideBar();
    static void AdVibShort();
    static void AdVibLong();
    // With the channel's answer: action when it shows the game's own exit
    // dialog, exitAction otherwise. Callbacks capture weak handles.
    static void AdQuitFrom(Callback action, Callback exitAction);
    static void AdIsOppo(Callback action);
    static void AdDesktop(Callback istrue, Callback isfalse);
    // Whole calendar days from the start's date to the end's; negative when
    // the end lies before.
    static std::int32_t AdDayDiff(const engine::DateTime& dateStart, const engine::DateTime& dateEnd);
};

}  // namespace game
