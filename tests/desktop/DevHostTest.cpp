// The desktop's development host, headless: its answers reach the receiver
// as a real host's would, its dialogs behave and block the game below them.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <nlohmann/json.hpp>

#include "DevHost.h"
#include "DevOverlay.h"
#include "EngineFixture.h"
#include "SamplePictureServer.h"
#include "engine/assets/Prefab.h"
#include "engine/net/Http.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "game/host/ADCanvasIconInfo.h"
#include "game/host/ADCanvasInfo.h"
#include "game/host/HostJson.h"
#include "game/host/KelNaviteAdData.h"
#include "game/localization/LanguageManager.h"

namespace {

using desktop::AdAnswers;
using desktop::DevHost;
using desktop::DevOverlay;

// One message as the receiver got it. The defaulted comparison lets a test check a whole list of
// answers, order included, in a single expectation.
struct Answer {
    std::string method, payload;
    bool operator==(const Answer&) const = default;
};

// Stands in for the game's receiver and keeps what the host sends it.
class RecordingReceiver final : public engine::Component {
public:
    std::vector<Answer> answers;

protected:
    void awake() override {
        // The lambda captures the method name as a bare pointer, which holds because the names are
        // string literals and live as long as the program. An answer sent under a name that is not
        // in this list is not recorded, so a new host answer needs an entry here.
        for (const char* method : {"callMsg", "callFail", "callChannel", "callImgArr", "callBool", "callYSVal",
                                   "callNaviteData", "callIconNaviteData"})
            onMessage(method, [this, method](const std::string& payload) { answers.push_back({method, payload}); });
    }
};

class DevHostTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Fonts::setSource(std::make_shared<engine::FixedAdvanceGlyphSource>());
        game::LanguageManager::setLanguage(game::Language::English);
        receiver_ = &engine::GameObject::create("ClientIdeMessage").addComponent<RecordingReceiver>();
        overlay_ = &DevOverlay::create();
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a host can read it.
        std::ofstream(privacyFile()) << "Nothing personal is kept.";
    }

    // Installs a new host, also in the middle of a test, to change its settings. The receiver and
    // the answers it has kept stay as they are, so answers from two hosts can stand in one list.
    // Quitting only raises a counter here, so the test program goes on running.
    void useHost(AdAnswers ads, std::string channel = "test", bool sampleNativeAds = false,
                 std::string samplePictures = "") {
        engine::HostBinding::current().install<DevHost>(
            DevHost::Settings{ads, std::move(channel), privacyFile(), [this] { ++quits_; }, sampleNativeAds,
                              std::move(samplePictures)},
            *overlay_);
    }

    // Calls the host, then lets a frame pass so its answer is delivered.
    void call(const std::string& method, const std::string& argument = "") {
        engine::HostBinding::current().call(method, argument);
        frames(1);
    }

    // Taps the middle of a widget through the input system instead of calling its click handler,
    // so anything lying over the widget can take the touch first. The assertion leaves only this
    // helper when the widget is missing; the test itself goes on.
    void tap(const std::string& path) {
        engine::GameObject* widget = engine::findWidget(path);
        ASSERT_TRUE(widget) << path;
        const engine::Vec2 at = engine::rectTransformOf(*widget)->screenCenter();
        engine::InputSystem::current().queueTouch(engine::TouchAction::Down, 0, at);
        engine::InputSystem::current().queueTouch(engine::TouchAction::Up, 0, at);
        frames(2);
    }

    // A missing widget and a widget without text both give the same marker, so a comparison fails
    // with a readable message instead of following a null pointer.
    std::string textAt(const std::string& path) {
        engine::GameObject* o = engine::findWidget(path);
        engine::Text* t = o ? o->getComponentInChildren<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }

    std::filesystem::path privacyFile() const { return dataFolder() / "privacy.txt"; }
    const std::vector<Answer>& answers() const { return receiver_->answers; }

    RecordingReceiver* receiver_ = nullptr;
    DevOverlay* overlay_ = nullptr;
    int quits_ = 0;
};

TEST_F(DevHostTest, AnswersTheRequestsThatWaitForAnswers) {
    useHost(AdAnswers::Manual);
    call("CustomizeImg", "2");
    // The host remembers the installation: the same question is answered false before it and true
    // after it, and the installation itself answers true as well.
    call("onHasShortcutInstalled");
    call("onInstallShortcut");
    call("onHasShortcutInstalled");
    call("YinSiZhengCeVal");
    EXPECT_EQ(answers(), (std::vector<Answer>{{"callImgArr", "2_Kel_"},
                                              {"callBool", "false"},
                                              {"callBool", "true"},
                                              {"callBool", "true"},
                                              {"callYSVal", "Nothing personal is kept."}}));
}

TEST_F(DevHostTest, ChannelConfigurationComesFromTheChannelsFile) {
    useHost(AdAnswers::Manual, "oppo");
    call("onChannelInfo");
    ASSERT_EQ(answers().size(), 1u);
    EXPECT_EQ(answers()[0].method, "callChannel");
    EXPECT_EQ(nlohmann::json::parse(answers()[0].payload).at("channelName"), "oppo");

    // Drops the first host's answer, so that the comparison below sees only what the second one
    // sends.
    receiver_->answers.clear();
    useHost(AdAnswers::Manual, "no-such-channel");
    call("onChannelInfo");
    EXPECT_EQ(answers(), (std::vector<Answer>{{"callChannel", ""}}));  // the game keeps its defaults
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no-such-channel"));
}

// The automatic modes answer without a tap and open no dialog: success arrives as callMsg, failure
// as callFail. The host is replaced between the two calls, yet both answers are found in the order
// they were sent.
TEST_F(DevHostTest, AutomaticVideoAnswers) {
    useHost(AdAnswers::AutoOk);
    call("TestADShowVideo", "Coins");
    useHost(AdAnswers::AutoFail);
    call("ADShowVideo", "buy");
    EXPECT_EQ(answers(), (std::vector<Answer>{{"callMsg", "complete"}, {"callFail", "closed early"}}));
    EXPECT_FALSE(engine::findWidget("DevHostOverlay/DevHostDialog"));
}

TEST_F(DevHostTest, AManualVideoCompletesOnlyAfterItsCountdown) {
    useHost(AdAnswers::Manual);
    call("TestADShowVideo", "Coins");
    EXPECT_EQ(textAt("DevHostDialog/Body"), "5");
    // This tap and the next one fall at the start and about half way through the countdown;
    // neither may close the dialog or send an answer.
    tap("DevHostDialog/completeBtn");
    run(DevOverlay::kVideoSeconds / 2);
    tap("DevHostDialog/completeBtn");
    EXPECT_TRUE(answers().empty());

    // Two halves make the full countdown, and the extra tenth of a second makes sure that the
    // clock has passed its end.
    run(DevOverlay::kVideoSeconds / 2 + 0.1);
    EXPECT_EQ(textAt("DevHostDialog/Body"), "0");
    tap("DevHostDialog/completeBtn");
    frames(1);
    EXPECT_EQ(answers(), (std::vector<Answer>{{"callMsg", "complete"}}));
    EXPECT_FALSE(engine::findWidget("DevHostDialog"));
}

// Both ways of leaving a video early send the same failure, so the game cannot tell the button
// from the key. The result of handleKey says whether the overlay used the key.
TEST_F(DevHostTest, AVideoClosedEarlyByClickOrEscapeFails) {
    useHost(AdAnswers::Manual);
    call("TestADShowVideo", "sign");
    tap("DevHostDialog/closeEarlyBtn");
    call("ADShowVideo", "buy");
    EXPECT_TRUE(overlay_->handleKey(GLFW_KEY_ESCAPE));
    frames(1);
    EXPECT_EQ(answers(), (std::vector<Answer>{{"callFail", "closed early"}, {"callFail", "closed early"}}));
    EXPECT_FALSE(overlay_->handleKey(GLFW_KEY_ESCAPE));  // no dialog left: the game gets the key
}

TEST_F(DevHostTest, DialogsTakeTheClicksMeantForTheGameBelow) {
    useHost(AdAnswers::Manual);
    engine::GameObject& canvas = engine::createUiObject("GameCanvas");
    canvas.addComponent<engine::Canvas>();
    engine::GameObject& button = engine::createUiObject("gameBtn", &canvas);
    engine::rectTransformOf(button)->setSizeDelta({400, 400});
    button.addComponent<engine::Image>();
    int clicks = 0;
    button.addComponent<engine::Button>().onClick.subscribe([&] { ++clicks; });

    call("ADShowAlert", "You got 100 coins");
    EXPECT_EQ(textAt("DevHostDialog/Body"), "You got 100 coins");
    // The tap aims at the middle of the game's button, so the same touch lands on the dialog's
    // layer while that is open and on the button once it is gone.
    tap("GameCanvas/gameBtn");
    EXPECT_EQ(clicks, 0);
    tap("DevHostDialog/okBtn");
    tap("GameCanvas/gameBtn");
    // Exactly one click: the blocked tap is not kept for later, and the tap on the dialog's own
    // button does not fall through to the game.
    EXPECT_EQ(clicks, 1);
}

TEST_F(DevHostTest, ToastsAndLabelsGoAwayByThemselves) {
    useHost(AdAnswers::Manual);
    call("ADShowTost", "Rewards Have Been Distributed");
    call("TestADShowNative", "103");
    EXPECT_EQ(textAt("DevHostOverlay/DevHostToast"), "Rewards Have Been Distributed");
    EXPECT_EQ(textAt("DevHostOverlay/DevHostLabel"), "Native ad 103");
    // No tap is involved. The toast and the label are on screen together, and waiting slightly
    // longer than the notice time must remove both.
    run(DevOverlay::kNoticeSeconds + 0.1);
    EXPECT_FALSE(engine::findWidget("DevHostToast"));
    EXPECT_FALSE(engine::findWidget("DevHostLabel"));
}

TEST_F(DevHostTest, ShowsItsOwnTextsInTheGamesLanguage) {
    game::LanguageManager::setLanguage(game::Language::Chinese);
    useHost(AdAnswers::Manual);
    call("TestADShowVideo", "Coins");
    // The two buttons read "finish watching" and "close early". The language was changed after the
    // set-up had chosen English, and the dialog follows it.
    EXPECT_EQ(textAt("DevHostDialog/completeBtn"), "看完");
    EXPECT_EQ(textAt("DevHostDialog/closeEarlyBtn"), "提前关闭");
}

TEST_F(DevHostTest, QuitEndsTheProgramAndUnknownMethodsAreTheCallersError) {
    useHost(AdAnswers::Manual);
    call("ADShowQuit");
    EXPECT_EQ(quits_, 1);
    // An unknown name is thrown straight back at the caller and does not come as an answer through
    // the receiver.
    EXPECT_THROW(engine::HostBinding::current().call("noSuchMethod", ""), engine::HostError);
}

TEST_F(DevHostTest, OffersEveryMethodTheGameCalls) {
    useHost(AdAnswers::Manual);
    // Every host method the game calls, with an argument (the web test reads
    // the same file).
    std::ifstream file(TRUCK_HOST_METHODS);
    // With exceptions turned off, a missing or malformed file gives a discarded value. That is not
    // an object, so the next line fails with the file's path instead of an exception.
    const auto methods = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(methods.is_object()) << TRUCK_HOST_METHODS;
    // Without a lower bound the loop below would also pass on an empty list.
    ASSERT_GT(methods.size(), 30u);
    // The fixture's call also runs a frame, so an exception thrown while the answer is delivered
    // is caught here too. The methods share one host, and whatever one of them leaves open is
    // still there for the next.
    for (const auto& [method, argument] : methods.items())
        EXPECT_NO_THROW(call(method, argument.get<std::string>())) << method;
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

TEST_F(DevHostTest, NativePlacementsOnlyLabelUnlessAskedForSampleAds) {
    useHost(AdAnswers::Manual);
    call("ADShowNative", "105");
    call("showIconNavtive", "1");
    // One more frame gives a late answer the chance to arrive before the list is expected to be
    // empty.
    frames(1);
    EXPECT_TRUE(receiver_->answers.empty());
}

TEST_F(DevHostTest, NativePlacementsAnswerWithSampleAdsTheGameCanDraw) {
    useHost(AdAnswers::Manual, "test", true);
    call("ADShowNative", "105");
    call("showIconNavtive", "1");
    frames(1);
    ASSERT_EQ(receiver_->answers.size(), 2u);
    EXPECT_EQ(receiver_->answers[0].method, "callNaviteData");
    EXPECT_EQ(receiver_->answers[1].method, "callIconNaviteData");
    // The payloads are read with the game's own record type, so a field the game could not read
    // fails here. The two placements answer under different names but share this format.
    for (const Answer& a : receiver_->answers) {
        std::string error;
        const auto ad = game::parseJsonRecord<game::KelNaviteAdData>(a.payload, error);
        ASSERT_TRUE(ad) << error;
        EXPECT_EQ(ad->code, game::KelNaviteAdData::kHasAd);
        ASSERT_EQ(ad->adList.size(), 1u);
        EXPECT_FALSE(ad->adList[0].adId.empty());
    }
}

TEST_F(DevHostTest, SampleAdsDrawWithPicturesFromTheLoopbackServer) {
    auto server = desktop::SamplePictureServer::start(TRUCK_SAMPLE_PICTURES, {desktop::kSamplePicture, desktop::kSampleIcon});
    ASSERT_TRUE(server);
    useHost(AdAnswers::Manual, "test", true, server->baseUrl());
    // The order of these three calls fixes the indices used below: 0 is the full ad, 1 the test
    // placement's video ad and 2 the icon ad.
    call("ADShowNative", "105");
    call("TestADShowNative", "101");
    call("showIconNavtive", "1");
    frames(1);
    ASSERT_EQ(receiver_->answers.size(), 3u);
    // A fatal assertion cannot be used in a lambda that returns a value, so a failed parse is only
    // recorded and an empty record is returned in place of reading an empty optional.
    auto ad = [&](std::size_t i) {
        std::string error;
        auto parsed = game::parseJsonRecord<game::KelNaviteAdData>(receiver_->answers[i].payload, error);
        EXPECT_TRUE(parsed) << error;
        return parsed.value_or(game::KelNaviteAdData{});
    };

    // The game's own views draw them and fetch the pictures over HTTP.
    engine::GameObject* canvas = engine::instantiate("Prefabs/AdCanvas");
    ASSERT_TRUE(canvas);
    auto* full = canvas->getComponent<game::ADCanvasInfo>();
    auto* icon = canvas->getComponent<game::ADCanvasIconInfo>();
    full->showNativeAD(ad(0));
    icon->showNativeAD(ad(2));
    const auto arrived = [&] { return full->AdSmallImage->sprite && icon->Icon_miniAdImage->sprite; };
    // The pictures come over real HTTP while frames(1) moves the engine by a single frame, so each
    // round also sleeps. 500 rounds of 10 ms give the server at least five seconds.
    for (int i = 0; i < 500 && !arrived(); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(arrived());
    // The heights differ, 160 against 256, so a mix-up of picture and icon would show.
    EXPECT_EQ(full->AdSmallImage->sprite->size(), (engine::Vec2{256, 160}));
    EXPECT_EQ(icon->Icon_miniAdImage->sprite->size(), (engine::Vec2{256, 256}));

    // The test placement's video ad: the same picture as the cover.
    full->showNativeAD(ad(1));
    for (int i = 0; i < 500 && !full->Advideo->sprite; ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(full->Advideo->sprite);
    EXPECT_EQ(full->Advideo->sprite->size(), (engine::Vec2{256, 160}));
    EXPECT_TRUE(engine::findWidget("AdVideoGroup/Func", true));
}

TEST_F(DevHostTest, TheSamplePictureServerServesOnlyItsPictures) {
    auto server = desktop::SamplePictureServer::start(TRUCK_SAMPLE_PICTURES, {desktop::kSamplePicture});
    ASSERT_TRUE(server);
    // These ask for a name that is not on the list, a path climbing out of the folder, the same
    // climb with its dots percent-encoded, and the bare base address.
    for (const std::string name : {"privacy.txt", "../web/privacy.txt", "%2e%2e/privacy.txt", ""}) {
        SCOPED_TRACE(name);
        auto request = engine::Http::get(server->baseUrl() + name);
        for (int i = 0; i < 500 && !request->isDone(); ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(request->isDone());
        EXPECT_FALSE(request->result().ok);
        // The status shows that the server itself answered; a connection that failed would also
        // leave ok false.
        EXPECT_EQ(request->result().status, 404);
    }
    // A listed picture that does not exist makes the start fail, so the mistake shows before any
    // request is made.
    EXPECT_FALSE(desktop::SamplePictureServer::start(TRUCK_SAMPLE_PICTURES, {"no-such-picture.png"}));
}

TEST_F(DevHostTest, F1ListsTheLastHostCalls) {
    useHost(AdAnswers::Manual);
    call("onReady");
    call("ADShowNative", "105");
    EXPECT_TRUE(overlay_->handleKey(GLFW_KEY_F1));
    frames(1);
    // A line is the method, a space and the argument, so a call without an argument keeps its
    // space before the line break.
    EXPECT_EQ(textAt("DevHostOverlay/DevHostCalls"), "onReady \nADShowNative 105\n");
    call("onVibrateShort");
    // The list was already open when this call was made, so it has to be updated in place.
    EXPECT_EQ(textAt("DevHostOverlay/DevHostCalls"), "onReady \nADShowNative 105\nonVibrateShort \n");
    EXPECT_TRUE(log.contains("Host: vibrate short"));
    EXPECT_TRUE(overlay_->handleKey(GLFW_KEY_F1));
    frames(1);
    EXPECT_FALSE(engine::findWidget("DevHostCalls"));
}

}  // namespace
