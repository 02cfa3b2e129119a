// Settings, exit, logout, message, tips and sidebar dialogs, driven by
// widget path with the channel configuration each case needs.
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetPath.h"
#include "game/audio/BKMusic.h"
#include "game/host/ScriptedAnswers.h"
#include "game/localization/LanguageManager.h"
#include "game/ui/MsgPanel.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/SidebarPanel.h"
#include "game/ui/TipsPanel.h"
#include "game/ui/UIManagerK.h"

using namespace game;

namespace {

// Opens dialogs through UIManagerK, presses their buttons by widget path and compares panel
// states, recorded host calls and the volumes in BKMusic. Time has to run between the steps: about
// half a second for a panel to come in, and a second for a closed one to leave the state list.
// Host calls add up until they are cleared, so an expected count covers everything since the last
// clearCalls or the start of the test.
class DialogPanelsTest : public panel_test::PanelTest {
protected:
    // The channel answer is scripted before the panel is shown, so that the panel comes up with
    // this configuration and not the previous one.
    void openSettings(const std::string& channel) {
        ScriptedAnswers::channel(*host, channel);
        UIManagerK::Instance().ShowPanel<SettingPanel>();
        run(0.5);
    }
    // Which of the four audio buttons show, in field order.
    std::string audioButtons() {
        std::string out;
        // Reads as music open, music close, sound open, sound close. "0101" is both on, because a
        // sound that is on offers its close button; "0110" is music on and effects off.
        for (const char* b : {"musicOpenBtn", "musicCloseBtn", "soundOpenBtn", "soundCloseBtn"})
            out += shown(std::string("SettingPanel/") + b) ? "1" : "0";
        return out;
    }
};

TEST_F(DialogPanelsTest, SettingsFollowTheChannel) {
    addMusicPlayer();
    struct Case {
        const char* channel;
        const char* audio;  // audio buttons shown
        bool logout, email;
    };
    // The two oppo channels show none of the four audio buttons, although a music player exists.
    // Logout and email each need their own flag: vivo sends no showLogout, so only its email line
    // appears.
    const Case cases[] = {
        {R"({"channelName": "oppo_rpk", "showLogout": true, "showMail": true, "mail": "a@b.cn"})", "0000", true, true},
        {R"({"channelName": "oppo"})", "0000", false, false},
        {R"({"channelName": "vivo", "showMail": true, "mail": "a@b.cn"})", "0101", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        openSettings(c.channel);
        EXPECT_EQ(audioButtons(), c.audio);
        EXPECT_EQ(shown("SettingPanel/logoutBtn"), c.logout);
        EXPECT_EQ(shown("SettingPanel/email"), c.email);
        // One placement per opening; the clearCalls at the end of the loop keeps this count from
        // including the earlier cases.
        EXPECT_EQ(callsStartingWith("TestADShowNative 101"), 1);
        // Shown again while open, the oppo channels' switches stay hidden.
        UIManagerK::Instance().ShowPanel<SettingPanel>();
        run(0.5);
        EXPECT_EQ(audioButtons(), c.audio);
        UIManagerK::Instance().HidePanel<SettingPanel>();
        run(1);
        host->clearCalls();
    }
}

TEST_F(DialogPanelsTest, TheEmailLineReadsInTheCurrentLanguageWithoutASpace) {
    for (auto [language, expected] : {std::pair{Language::Chinese, "客服邮箱:kefu@game.cn"}, std::pair{Language::English, "Email:kefu@game.cn"}}) {
        LanguageManager::setLanguage(language);
        openSettings(R"({"mail": "kefu@game.cn"})");
        // The widget is hidden here, so the text is read from an inactive object; the label and
        // the address are joined directly.
        EXPECT_EQ(textOf("SettingPanel/email"), expected);
        EXPECT_FALSE(shown("SettingPanel/email"));  // no showMail: hidden, its text still set
        UIManagerK::Instance().HidePanel<SettingPanel>();
        run(1);
    }
}

TEST_F(DialogPanelsTest, TheMusicSwitchMutesEverythingAndBringsItBackAudible) {
    addMusicPlayer();
    openSettings("{}");
    EXPECT_EQ(audioButtons(), "0101");  // both on: the "close" halves show
    ASSERT_TRUE(tap("SettingPanel/musicCloseBtn"));
    // The volumes are read straight after the press, with no frame in between: the button's
    // handler changes them itself.
    EXPECT_EQ(BKMusic::Instance()->MusicValue, 0);
    EXPECT_EQ(audioButtons(), "1010");  // muting silenced the effects too
    ASSERT_TRUE(tap("SettingPanel/musicOpenBtn"));
    EXPECT_EQ(BKMusic::Instance()->MusicValue, 1);
    // Nobody pressed the sound switch, yet the effects return as well: the music switch moves both
    // values, in both directions.
    EXPECT_EQ(BKMusic::Instance()->SoundValue, 1);
    EXPECT_EQ(audioButtons(), "0101");
    // The sound switch is narrower than the music switch: it takes SoundValue to 0 and leaves
    // MusicValue at 1.
    ASSERT_TRUE(tap("SettingPanel/soundCloseBtn"));
    EXPECT_EQ(BKMusic::Instance()->SoundValue, 0);
    EXPECT_EQ(BKMusic::Instance()->MusicValue, 1);
    EXPECT_EQ(audioButtons(), "0110");
    // What was heard when it closed shows when it opens again.
    UIManagerK::Instance().HidePanel<SettingPanel>();
    run(1);
    openSettings("{}");
    EXPECT_EQ(audioButtons(), "0110");
}

TEST_F(DialogPanelsTest, ExitAsksFirstOnChannelsThatWantItAndQuitsAtOnceElsewhere) {
    openSettings(R"({"showExit": true})");
    ASSERT_TRUE(tap("SettingPanel/exitBtn"));
    run(0.5);
    EXPECT_EQ(panelStates(), "ExitPanel=shown SettingPanel=shown");
    ASSERT_TRUE(tap("ExitPanel/noBtn"));
    // The exit dialog needs this second to leave, otherwise the state list below would still name
    // it.
    run(1);
    EXPECT_EQ(callsStartingWith("ADShowQuit"), 0);
    EXPECT_EQ(panelStates(), "SettingPanel=shown");
    ASSERT_TRUE(tap("SettingPanel/exitBtn"));
    run(0.5);
    ASSERT_TRUE(tap("ExitPanel/yesBtn"));
    // The quit call is made within the press itself; the time that follows only lets the dialog go
    // away.
    EXPECT_EQ(callsStartingWith("ADShowQuit"), 1);
    run(1);
    EXPECT_EQ(panelStates(), "SettingPanel=shown");

    // The settings panel stays open over this change, so the exit button has to look at the
    // channel when it is pressed, not when the panel opened.
    ScriptedAnswers::channel(*host, R"({"showExit": false})");
    // The confirmed quit and the openings above are already recorded; without clearing, the counts
    // of one and zero below would include them.
    host->clearCalls();
    ASSERT_TRUE(tap("SettingPanel/exitBtn"));
    frames(2);
    EXPECT_EQ(callsStartingWith("ADShowQuit"), 1);
    EXPECT_EQ(callsStartingWith("ADShowNative 101"), 0);  // the dialog never showed
    run(1);
    EXPECT_EQ(panelStates(), "SettingPanel=shown");
}

TEST_F(DialogPanelsTest, LogoutConfirmsBeforeHandingOverToTheHost) {
    openSettings(R"({"showLogout": true})");
    ASSERT_TRUE(tap("SettingPanel/logoutBtn"));
    run(0.5);
    ASSERT_TRUE(tap("LogoutPanel/noBtn"));
    run(1);
    EXPECT_EQ(callsStartingWith("onLogout"), 0);
    EXPECT_EQ(panelStates(), "SettingPanel=shown");
    ASSERT_TRUE(tap("SettingPanel/logoutBtn"));
    run(0.5);
    ASSERT_TRUE(tap("LogoutPanel/yesBtn"));
    // Nothing was cleared since the refusal, so this is the total over both dialogs: "no" added
    // nothing and "yes" exactly one call.
    EXPECT_EQ(callsStartingWith("onLogout"), 1);
}

TEST_F(DialogPanelsTest, TheTipsPanelRunsItsActionOnceAndShowsThePictureOfItsKind) {
    UIManagerK& ui = UIManagerK::Instance();
    // Pairs of kind and picture index: kind 2 takes sprite 1 and kind 1 takes sprite 0. Kind 7 has
    // no picture of its own and falls back to sprite 0.
    for (auto [type, picture] : {std::pair{2, 1}, std::pair{1, 0}, std::pair{7, 0}}) {
        SCOPED_TRACE(type);
        int ran = 0;
        ui.ShowPanel<TipsPanel>();
        TipsPanel* tips = ui.GetPanel<TipsPanel>();
        // The action holds a reference to this round's counter, so it must not run after the round
        // ends; the panel is checked to be gone before then.
        tips->UpdateContext(type, 300, [&ran] { ++ran; });
        run(1.5);  // the collect button's entrance
        EXPECT_EQ(tips->image->sprite, tips->sprites[static_cast<std::size_t>(picture)]);
        EXPECT_EQ(textOf("TipsPanel/countText"), "300");
        ASSERT_TRUE(tap("TipsPanel/getBtn"));
        // The result of this second press is ignored on purpose: whether or not it lands on the
        // fading button, the action must have run once.
        tap("TipsPanel/getBtn");  // still there while it fades
        run(1);
        EXPECT_EQ(ran, 1);
        EXPECT_EQ(panelStates(), "");
    }
}

TEST_F(DialogPanelsTest, AMessageClosesWithOkAndTheSidebarOfferOpensTheHostsSideCard) {
    UIManagerK& ui = UIManagerK::Instance();
    ui.ShowPanel<MsgPanel>();
    // The text is set after ShowPanel, on the panel that GetPanel hands back.
    ui.GetPanel<MsgPanel>()->message->setText("金币不足");
    run(0.5);
    EXPECT_EQ(callsStartingWith("ADShowNative 108"), 1);
    ASSERT_TRUE(tap("MsgPanel/okBtm"));
    run(1);
    EXPECT_EQ(panelStates(), "");

    ui.ShowPanel<SidebarPanel>();
    run(1.5);
    ASSERT_TRUE(tap("SidebarPanel/closeBtn"));
    run(1);
    // Closing the offer must not reach the host. The count is not reset afterwards, so the single
    // call expected later belongs to the OK press.
    EXPECT_EQ(callsStartingWith("onShowSideCardView"), 0);
    ui.ShowPanel<SidebarPanel>();
    run(1.5);
    ASSERT_TRUE(tap("SidebarPanel/okBtm"));
    run(1);
    EXPECT_EQ(callsStartingWith("onShowSideCardView"), 1);
    EXPECT_EQ(panelStates(), "");
    EXPECT_EQ(errors(), "");
}

}  // namespace
