/*
 * Drives the game headlessly for tests: the acting methods change the input, the host or the scene
 * and then run frames, so a test can look at the result on its next line. SetUp puts the scripted
 * host and its default answers in place before a scene is loaded, and the start helpers build on
 * that. The queries read panels, widgets and recorded host calls without advancing time, so they
 * show the state after the last frame run.
 */
#include "ScenarioFixture.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/platform/HostBinding.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/ScriptedAnswers.h"
#include "game/ui/UIManagerK.h"

namespace scenario {

void GameTest::SetUp() {
    EngineTest::SetUp();
    // The fixture keeps a plain pointer to what install returns and does not delete it.
    host = &engine::HostBinding::current().install<engine::ScriptedHost>();
    game::ScriptedAnswers::defaults(*host);
    // Subscribed before the first load, so loadedScenes begins with the first scene.
    engine().scenes().sceneLoaded.subscribe(
        listener_, [this](engine::Scene& s, engine::LoadSceneMode) { loadedScenes.push_back(s.name()); });
}

void GameTest::startGame() {
    engine().scenes().loadScene(0);
    frames(1);
}

void GameTest::startToMainPanel() {
    engine::Prefs::setString("Agree to the privacy policy", "Agreed");
    startGame();
    // A substring is enough here, since the start panel may still be listed beside the main one. A
    // failed assertion ends this helper, not the test that called it.
    ASSERT_TRUE(runUntil([this] { return scene() == "MainScene" && panels().find("MainPanel=shown") != std::string::npos; }, 10))
        << scene() << " " << panels();
    // The start panel fades out over the main panel's first frames.
    ASSERT_TRUE(runUntil([this] { return panels() == "MainPanel=shown "; }, 1)) << panels();
}

bool GameTest::runUntil(const std::function<bool()>& pred, double maxSeconds) {
    // The limit counts frame time, not wall time. The predicate comes before the frame, so one
    // that already holds costs no frame.
    for (double t = 0; t < maxSeconds; t += engine::HeadlessDriver::kFrame) {
        if (pred()) return true;
        frames(1);
    }
    // Looks once more after the last frame; with maxSeconds 0 this is the sole check.
    return pred();
}

std::string GameTest::panels() {
    // Stays empty while there is no UI manager. Pairs end in a space, so exact comparisons need it
    // too, as in "MainPanel=shown ".
    std::string out;
    if (auto* ui = game::UIManagerK::existing())
        for (auto& e : ui->panelStates()) out += e.name + "=" + game::panelStateName(e.state) + " ";
    return out;
}

void GameTest::tap(const std::string& path) {
    engine::GameObject* widget = engine::findWidget(path);
    ASSERT_NE(widget, nullptr) << "no active widget at " << path;
    auto* rect = engine::rectTransformOf(*widget);
    ASSERT_NE(rect, nullptr) << path;
    auto& input = engine::InputSystem::current();
    // The move is queued ahead of the press so that the button goes down at the widget's centre.
    input.queueMouseMove(rect->screenCenter());
    input.queueMouseButton(0, true);
    input.queueMouseButton(0, false);
    frames(2);
}

bool GameTest::active(const std::string& path) {
    engine::GameObject* object = engine::findWidget(path, true);
    // A missing object fails the test as well as returning false, so a mistyped path cannot
    // satisfy an EXPECT_FALSE.
    EXPECT_NE(object, nullptr) << "no object at " << path;
    return object && object->activeInHierarchy();
}

std::string GameTest::text(const std::string& path) {
    engine::GameObject* object = engine::findWidget(path, true);
    // A missing object and an object without a Text end the same way: a recorded failure and an
    // empty string.
    auto* widget = object ? object->getComponent<engine::Text>() : nullptr;
    EXPECT_NE(widget, nullptr) << "no text at " << path;
    return widget ? widget->text() : "";
}

std::string GameTest::scene() { return engine().scenes().active().name(); }

void GameTest::send(const std::string& method, const std::string& payload) {
    engine::HostBinding::receive(game::ClientIdeMessage::kObjectName, method, payload);
    frames(1);
}

std::vector<std::string> GameTest::hostCalls() const {
    std::vector<std::string> lines;
    for (auto& call : host->calls()) lines.push_back(call.method + " " + call.argument);
    return lines;
}

bool GameTest::called(const std::string& method) const {
    for (auto& call : host->calls())
        if (call.method == method) return true;
    return false;
}

}  // namespace scenario
