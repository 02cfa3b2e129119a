/*
 * Drives real panels the way a player would and reads back what they show. A test scripts the
 * host's answers, taps a widget by path, lets frames pass, and then looks at widgets, host calls
 * or error lines. Taps travel through the input queue and video answers through host messages, so
 * neither takes effect until the game has run on. SetUp has to come first, since it installs the
 * default answers and the scenes that later loads rely on.
 */
#include "PanelFixture.h"

#include "engine/assets/Prefab.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "game/host/ScriptedAnswers.h"
#include "game/ui/UIManagerK.h"

namespace panel_test {

const char* nameOf(Arrival arrival) {
    switch (arrival) {
        case Arrival::Normally: return "normally";
        case Arrival::AfterThePanelClosed: return "after the panel closed";
        case Arrival::AfterASceneChange: return "after a scene change";
        case Arrival::Twice: return "twice";
        case Arrival::Never: return "never";
    }
    return "?";
}

// The disturbance comes first and the answer second, so the answer finds the panel already closed
// or the scene already changed. Twice sends the same message again with no frame in between, which
// catches a reward paid per message.
void PanelTest::deliverVideo(Arrival arrival, const std::string& closePath) {
    if (arrival == Arrival::AfterThePanelClosed) {
        EXPECT_TRUE(tap(closePath)) << closePath;
        run(1);
    }
    if (arrival == Arrival::AfterASceneChange) {
        engine::SceneManager::loadScene("Elsewhere");
        frames(2);
    }
    if (arrival != Arrival::Never) send("callMsg", "ok");
    if (arrival == Arrival::Twice) send("callMsg", "ok");
    run(1);
}

void PanelTest::SetUp() {
    HostTest::SetUp();
    game::ScriptedAnswers::defaults(*host);
    // The scenes build nothing, but must be registered so that a panel, or deliverVideo, can load
    // them by name.
    for (const char* scene : {"LoadScene", "Elsewhere"}) engine().scenes().registerScene(scene, [](engine::Scene&) {});
}

// The click is aimed at a screen position, not handed to the widget. True therefore means the
// widget was found, not that it received the click; something lying over it could take it.
bool PanelTest::tap(std::string_view path) {
    engine::GameObject* widget = engine::findWidget(path);
    auto* rect = widget ? dynamic_cast<engine::RectTransform*>(&widget->transform()) : nullptr;
    if (!rect) return false;
    auto& input = engine::InputSystem::current();
    input.queueMouseMove(rect->screenCenter());
    input.queueMouseButton(0, true);
    input.queueMouseButton(0, false);
    frames(2);
    return true;
}

bool PanelTest::shown(std::string_view path) {
    engine::GameObject* object = engine::findWidget(path, true);
    return object && object->activeInHierarchy();
}

// A missing widget or text gives a marker with the path instead of an empty string, so a failed
// comparison names what was not found.
std::string PanelTest::textOf(std::string_view path) {
    engine::GameObject* object = engine::findWidget(path, true);
    auto* text = object ? object->getComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<no text at " + std::string(path) + ">";
}

std::string PanelTest::panelStates() {
    std::string out;
    for (auto& e : game::UIManagerK::Instance().panelStates())
        out += (out.empty() ? "" : " ") + e.name + "=" + game::panelStateName(e.state);
    return out;
}

int PanelTest::callsStartingWith(std::string_view prefix) const {
    int n = 0;
    for (const std::string& call : hostCalls())
        if (call.starts_with(prefix)) ++n;
    return n;
}

void PanelTest::addMusicPlayer() {
    engine::AssetStore::current().addMemoryAsset("Test/BKMusic", "json",
                                     R"({"name": "BKMusic", "components": [{"type": "BKMusic", "BtnClips": ["Sounds/Button"]}]})");
    engine::instantiate("Test/BKMusic");
    // One frame lets the new object start before the test goes on.
    frames(1);
}

std::string PanelTest::errors() const {
    std::string out;
    for (const auto& line : log.lines())
        if (line.level == engine::LogLevel::Error) out += line.text + "\n";
    return out;
}

}  // namespace panel_test
