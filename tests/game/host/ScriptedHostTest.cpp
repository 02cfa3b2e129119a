// The scripted host answers the game's requests like a channel's host, one
// frame later, and can be told to offer a method or not.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/ScriptedAnswers.h"

using namespace game;

namespace {

class ScriptedHostTest : public host_test::HostTest {};

TEST_F(ScriptedHostTest, AnswersArriveTheNextFrameThroughTheReceiver) {
    // The defaults come first so that the three settings after them have the last word; the
    // channel and picture answers are not set separately.
    ScriptedAnswers::defaults(*host);
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Ok);
    ScriptedAnswers::shortcut(*host, true);
    ScriptedAnswers::privacy(*host, "policy text");
    std::vector<std::string> got;
    ClientIdeSystem::Control("ADShowVideo", "x", true,
                             FlagAnswer{[&](bool ok) { got.push_back(ok ? "video ok" : "video failed"); }});
    ClientIdeSystem::Control("onChannelInfo", ChannelAnswer{[&](const ChannelObj&) { got.push_back("channel"); }});
    ClientIdeSystem::Control("CustomizeImg", 1,
                             PictureAnswer{[&](PicturePtr p) { got.push_back(p ? "picture" : "none"); }});
    ClientIdeSystem::Control("onHasShortcutInstalled",
                             FlagAnswer{[&](bool b) { got.push_back(b ? "installed" : "not"); }});
    ClientIdeSystem::Control("YinSiZhengCeVal", TextAnswer{[&](const std::string& t) { got.push_back(t); }});
    // No callback may run inside Control itself; a caller can finish its own work before the
    // answer comes.
    EXPECT_TRUE(got.empty());
    frames(1);
    // Answers that fall due in the same frame arrive in the order of their requests.
    EXPECT_EQ(got, (std::vector<std::string>{"video ok", "channel", "picture", "installed", "policy text"}));
}

TEST_F(ScriptedHostTest, AnswersCanFailOrBeTurnedOff) {
    ScriptedAnswers::video(*host, ScriptedAnswers::Video::Fail);
    // With nullopt the channel request is still accepted, without a throw, but its callback never
    // runs.
    ScriptedAnswers::channel(*host, std::nullopt);
    std::vector<std::string> got;
    ClientIdeSystem::Control("ADShowVideo", "x", FlagAnswer{[&](bool ok) { got.push_back(ok ? "ok" : "failed"); }});
    ClientIdeSystem::Control("onChannelInfo", ChannelAnswer{[&](const ChannelObj&) { got.push_back("channel"); }});
    // One frame more than an answer needs, so a late channel answer would show up as well.
    frames(2);
    EXPECT_EQ(got, std::vector<std::string>{"failed"});
    ScriptedAnswers::video(*host, std::nullopt);
    ClientIdeSystem::Control("ADShowVideo", "x", FlagAnswer{[&](bool) { got.push_back("again"); }});
    frames(2);
    // The one entry is the earlier "failed"; switching the video answer off also replaces the Fail
    // set before.
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(ScriptedHostTest, RecordsEveryCallAndRefusesWhatItDoesNotOffer) {
    std::vector<std::string> seen;
    host->onCall = [&](const engine::ScriptedHost::Call& c) { seen.push_back(c.method); };
    host->refuse("ADShowQuit");
    ClientIdeSystem::Control("ADShowNative", "101");
    // A refused method throws straight out of Control, yet onCall has already seen it, so the
    // record holds the refused call too, in call order.
    EXPECT_THROW(ClientIdeSystem::Control("ADShowQuit"), engine::HostError);
    EXPECT_EQ(seen, (std::vector<std::string>{"ADShowNative", "ADShowQuit"}));
}

}  // namespace
