/*
 * Fixes the vocabulary for calls from the game to the host: integers for audio operations, strings
 * for the other requests. A string constant goes to ClientIdeSystem::Control as the method, with a
 * callback where an answer is expected. The constants may be renamed within the game, but their
 * values are a contract with the hosts.
 */
#pragma once
#include <string_view>

namespace game {

// Host method names and audio codes, as the hosts know them.
struct ClientIde {
    // Music codes are odd and the matching sound code is one higher: StopMusic is 5, StopSound is
    // 6.
    static constexpr int PlayMusic = 1;
    static constexpr int PlaySound = 2;
    static constexpr int SetMusic = 3;
    static constexpr int SetSound = 4;
    static constexpr int StopMusic = 5;
    static constexpr int StopSound = 6;
    static constexpr int PauseMusic = 7;
    static constexpr int PauseSound = 8;

    // Constant and value often differ, so search for the value when tracing a call on the host
    // side.
    static constexpr std::string_view Img = "CustomizeImg";
    static constexpr std::string_view Interstitial = "ADInterstitial";
    static constexpr std::string_view Video = "ADShowVideo";
    static constexpr std::string_view NativeNt = "ADShowNativeNt";
    static constexpr std::string_view Native = "ADShowNative";
    // The spelling of the value is part of the contract; a respelled string would name another
    // method.
    static constexpr std::string_view iconNative = "showIconNavtive";
    static constexpr std::string_view ShowBanner = "showBanner";
    static constexpr std::string_view HideBanner = "hideBanner";
    static constexpr std::string_view GetADInfo = "getAdInfo";
    static constexpr std::string_view HideNative = "ADHideNative";
    static constexpr std::string_view Quit = "ADShowQuit";
    static constexpr std::string_view MoreExciting = "ADShowMoreExciting";
    static constexpr std::string_view Yscl = "YinSiZhengCe";
    static constexpr std::string_view YsclVal = "YinSiZhengCeVal";
    static constexpr std::string_view Alert = "ADShowAlert";
    static constexpr std::string_view Toast = "ADShowTost";
    // The Test values are the ordinary method names with "Test" in front, such as
    // "TestADShowVideo" beside "ADShowVideo".
    static constexpr std::string_view TestNative = "TestADShowNative";
    static constexpr std::string_view TestInterstitial = "TestADInterstitial";
    static constexpr std::string_view TestVideo = "TestADShowVideo";
    // ClientIdeMessage::awake sends this once its handlers are registered.
    static constexpr std::string_view Ready = "onReady";
    static constexpr std::string_view ChannelInfo = "onChannelInfo";
    static constexpr std::string_view Logout = "onLogout";
    static constexpr std::string_view ABPath = "onAbPath";
    static constexpr std::string_view ReqOperate = "onReqOperate";
    static constexpr std::string_view onSideBar = "onShowSideCardView";
    static constexpr std::string_view onInit = "onInit";
    static constexpr std::string_view EnterGame = "onEnterGame";
    static constexpr std::string_view vibShort = "onVibrateShort";
    static constexpr std::string_view vibLong = "onVibrateLong";
    // Goes out with a FlagAnswer whose true means that the shortcut is already installed.
    static constexpr std::string_view hasShortcut = "onHasShortcutInstalled";
    static constexpr std::string_view installShortcut = "onInstallShortcut";
    static constexpr std::string_view isShortcut = "isStartupByShortcut";
};

}  // namespace game
