// Input through the event system, and queries by widget path.
#include "SimText.h"
#include "Simulator.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"

namespace sim {

namespace {

// "WORD REST" split at the first space.
std::pair<std::string_view, std::string_view> firstWord(std::string_view text) {
    const std::size_t space = text.find(' ');
    // Without a space the whole text is the first word and the rest is empty, which callers then
    // reject as a missing value where they need one.
    if (space == std::string_view::npos) return {text, {}};
    return {text.substr(0, space), text.substr(space + 1)};
}

}  // namespace

// Unlike touch and key, which only queue their event, this runs two frames itself, so the tap has
// been processed when it returns.
bool Simulator::tap(std::string_view path) {
    engine::GameObject* widget = engine::findWidget(path);
    if (!widget) return fail("tap: no active widget at " + std::string(path));
    auto* rect = dynamic_cast<engine::RectTransform*>(&widget->transform());
    if (!rect) return fail("tap: " + std::string(path) + " has no layout rectangle");
    // Down and up at the centre; a widget on top takes them instead. The
    // press and the release each need a frame.
    auto& input = engine::InputSystem::current();
    // The pointer is moved first so that the press lands on the widget and not where the mouse was
    // before.
    input.queueMouseMove(rect->screenCenter());
    input.queueMouseButton(0, true);
    input.queueMouseButton(0, false);
    driver_->frames(2);
    return true;
}

bool Simulator::touch(std::string_view arguments) {
    // Peels off one word at a time: "down 1 200 300" gives the phase "down", the finger 1 and the
    // position 200, 300.
    auto [phase, rest] = firstWord(arguments);
    auto [id, position] = firstWord(rest);
    auto [x, y] = firstWord(position);
    const auto finger = parseInteger<int>(id);
    const auto px = parseNumber(x), py = parseNumber(y);
    // Has no value until the chain below sets it, and a phase that matches none of the three
    // returns before it is used.
    engine::TouchAction action;
    if (phase == "down") action = engine::TouchAction::Down;
    else if (phase == "move") action = engine::TouchAction::Move;
    else if (phase == "up") action = engine::TouchAction::Up;
    else return fail("touch takes down|move|up ID X Y: " + std::string(arguments));
    // Parsing reports failure through empty optionals, so all three are checked before any is
    // dereferenced and nothing is queued for a bad line.
    if (!finger || !px || !py) return fail("touch takes down|move|up ID X Y: " + std::string(arguments));
    engine::InputSystem::current().queueTouch(action, *finger, {static_cast<float>(*px), static_cast<float>(*py)});
    return true;
}

bool Simulator::key(std::string_view arguments) {
    auto [phase, name] = firstWord(arguments);
    const auto key = engine::keyFromName(name);
    // The phase is checked here because the call below treats everything but "down" as a release.
    if ((phase != "down" && phase != "up") || !key) return fail("key takes down|up KEY: " + std::string(arguments));
    engine::InputSystem::current().queueKey(*key, phase == "down");
    return true;
}

bool Simulator::active(std::string_view path) {
    // The search includes inactive objects. Otherwise a hidden one would be reported as missing
    // instead of being answered with "false".
    engine::GameObject* object = engine::findWidget(path, true);
    if (!object) return fail("active: no object at " + std::string(path));
    answer(object->activeInHierarchy() ? "true" : "false");
    return true;
}

bool Simulator::text(std::string_view path) {
    // Inactive objects are found here too, so the text of a hidden widget can be read. An object
    // without a text component is a separate failure from a path that leads nowhere.
    engine::GameObject* object = engine::findWidget(path, true);
    if (!object) return fail("text: no object at " + std::string(path));
    auto* widget = object->getComponent<engine::Text>();
    if (!widget) return fail("text: " + std::string(path) + " has no text widget");
    answer(widget->text());
    return true;
}

}  // namespace sim
