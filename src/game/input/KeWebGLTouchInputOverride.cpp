/*
 * Keeps a table of live touches, fed by text messages from the page and read through the input
 * source interface. A message is parsed, passed to the typed overload of the same name, and
 * written into the entry for its finger; readers then poll touchCount and touch by index. Awake
 * claims the single instance, and enabling installs it as the event system's source, so the later
 * callbacks first check that this object holds the claim. Finished touches leave the table in
 * lateUpdate, after the frame's updates have read them.
 */
#include "game/input/KeWebGLTouchInputOverride.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/VectorText.h"
#include "engine/platform/Platform.h"
#include "game/host/Decimal.h"
#include "game/input/TouchEventText.h"

namespace game {

using engine::Log;
using engine::Touch;
using engine::TouchPhase;

ENGINE_REGISTER_COMPONENT(KeWebGLTouchInputOverride);

engine::Ref<KeWebGLTouchInputOverride> KeWebGLTouchInputOverride::_instance;
// While empty, the build itself decides whether the browser side is active; a set value wins over
// it. It is read once, in awake, so a change affects only components that awake later.
std::optional<bool> KeWebGLTouchInputOverride::browserOverride_;

namespace {

// Ticks of 100 ns from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kTicksTo1970 = 621355968000000000;

std::string eventLine(const char* what, int identifier, float x, float y) {
    return std::string("Touch ") + what + ": id=" + std::to_string(identifier) + ", x=" + shortestDecimal(x) +
           ", y=" + shortestDecimal(y);
}

const char* phaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Cancelled: return "Canceled";
    }
    // Reached only by a value outside the listed phases.
    return "?";
}

std::string counterLine(const KeWebGLTouchInputOverride& o) {
    return "Touch events: Start=" + std::to_string(o._touchStartCount) + ", Move=" + std::to_string(o._touchMoveCount) +
           ", End=" + std::to_string(o._touchEndCount) + ", Cancel=" + std::to_string(o._touchCancelCount);
}

}  // namespace

void KeWebGLTouchInputOverride::awake() {
    _isWebGLPlatform = browserOverride_.value_or(engine::platform::isBrowserBuild());
    // A later copy removes itself here, before it renames its object or takes any message handler,
    // so the first instance keeps receiving the page's calls.
    if (_instance && !isRegistered()) {
        engine::destroy(this);
        return;
    }
    _instance = this;
    _standaloneInputModule = &engine::EventSystem::current();
    gameObject().setName(kObjectName);
    engine::dontDestroyOnLoad(gameObject());
    onMessage("OnWebGLTouchStart", [this](const std::string& text) { OnWebGLTouchStart(text); });
    onMessage("OnWebGLTouchMove", [this](const std::string& text) { OnWebGLTouchMove(text); });
    onMessage("OnWebGLTouchEnd", [this](const std::string& text) { OnWebGLTouchEnd(text); });
    onMessage("OnWebGLTouchCancel", [this](const std::string& text) { OnWebGLTouchCancel(text); });
    Log::info("WebGL touch input component initialized");
}

void KeWebGLTouchInputOverride::onEnable() {
    // A copy that gave way must not replace the input source or reset anything.
    if (!isRegistered()) return;
    if (!_isWebGLPlatform) {
        Log::info("Not in WebGL platform, using default input system");
        return;
    }
    ResetCounters();
    // The flag only limits the log line to the first enabling; the counters restart and the source
    // is installed each time.
    if (!_isInitialized) {
        _isInitialized = true;
        Log::info("WebGL touch system initialized");
    }
    if (_standaloneInputModule) {
        _standaloneInputModule->setInputSource(*this, *this);
        Log::info("WebGL touch input installed as the input source of the event system");
    }
}

void KeWebGLTouchInputOverride::onDisable() {
    if (!isRegistered() || !_isWebGLPlatform) return;
    // Reset only while this object is still the source, so one installed later by other code stays
    // in place.
    if (_standaloneInputModule && _standaloneInputModule->isInputSource(*this)) _standaloneInputModule->resetInputSource();
    Log::info(counterLine(*this));
    // A finger that is down now may have its end go unseen while disabled; clearing keeps its old
    // entry from being reported after the next enabling.
    _touches.clear();
}

void KeWebGLTouchInputOverride::onDestroy() {
    // The destruction of a copy that gave way must leave the claim of the first instance alone.
    if (isRegistered()) _instance = nullptr;
}

void KeWebGLTouchInputOverride::lateUpdate() {
    if (!_isWebGLPlatform) return;
    // A tap whose start and end both arrive before one update is still in the table for that
    // frame, with phase Ended, and is erased here afterwards.
    std::erase_if(_touches, [](const TouchData& t) { return t.touch.isDone(); });
}

void KeWebGLTouchInputOverride::OnWebGLTouchStart(const std::string& text) {
    parseAndForward(text, &KeWebGLTouchInputOverride::OnWebGLTouchStart);
}
void KeWebGLTouchInputOverride::OnWebGLTouchMove(const std::string& text) {
    parseAndForward(text, &KeWebGLTouchInputOverride::OnWebGLTouchMove);
}
void KeWebGLTouchInputOverride::OnWebGLTouchEnd(const std::string& text) {
    parseAndForward(text, &KeWebGLTouchInputOverride::OnWebGLTouchEnd);
}
void KeWebGLTouchInputOverride::OnWebGLTouchCancel(const std::string& text) {
    parseAndForward(text, &KeWebGLTouchInputOverride::OnWebGLTouchCancel);
}

// The member pointer type selects the four-argument overload, so passing the shared name does not
// call the text version again. For example, "7,120.5,300,0" has four fields and reaches the typed
// handler as finger 7 at (120.5, 300). A text with three fields is logged with length 3 and
// dropped; four fields that do not parse are logged with the parser's error.
void KeWebGLTouchInputOverride::parseAndForward(const std::string& text, TypedEvent typed) {
    if (!_isWebGLPlatform) return;
    const ParsedTouchEvent parsed = parseTouchEvent(text);
    if (parsed.fieldCount != 4) {
        Log::error("Invalid touch data format: " + text + " (length: " + std::to_string(parsed.fieldCount) + ")");
    } else if (!parsed.event) {
        Log::error("Error parsing touch data: " + parsed.error);
    } else {
        const TouchEventFields& e = *parsed.event;
        (this->*typed)(e.identifier, e.x, e.y, e.timestamp);
    }
}

// The page's timestamp is not used; the entry takes its time from the engine clock. The counter
// rises before the limit is checked, so dropped starts are counted too.
void KeWebGLTouchInputOverride::OnWebGLTouchStart(int identifier, float x, float y, std::int64_t) {
    ++_touchStartCount;
    // Looked up before the limit is tested: a repeated start for a live finger reuses its entry,
    // even with a full table, so an id never appears twice.
    TouchData* data = find(identifier);
    if (!data) {
        if (_touches.size() >= kMaxTouches) {
            Log::warning("Touch start dropped: " + std::to_string(kMaxTouches) + " touches are live already");
            return;
        }
        _touches.push_back({Touch{identifier}, {}, now()});
        // The pointer is taken after the push, since growing the vector may move its entries.
        data = &_touches.back();
    }
    data->touch.phase = TouchPhase::Began;
    data->touch.position = {x, y};
    data->touch.deltaPosition = {};
    data->lastPosition = {x, y};
    data->lastUpdateTime = now();
    Log::info(eventLine("start", identifier, x, y));
}

void KeWebGLTouchInputOverride::OnWebGLTouchMove(int identifier, float x, float y, std::int64_t) {
    follow(identifier, x, y, TouchPhase::Moved, _touchMoveCount, "move");
}
void KeWebGLTouchInputOverride::OnWebGLTouchEnd(int identifier, float x, float y, std::int64_t) {
    follow(identifier, x, y, TouchPhase::Ended, _touchEndCount, "end");
}
void KeWebGLTouchInputOverride::OnWebGLTouchCancel(int identifier, float x, float y, std::int64_t) {
    follow(identifier, x, y, TouchPhase::Cancelled, _touchCancelCount, "cancel");
}

void KeWebGLTouchInputOverride::follow(int identifier, float x, float y, TouchPhase phase, int& counter,
                                       const char* what) {
    // Counted before the lookup, so events for unknown fingers show in the statistics as well.
    // Such an event creates no entry, which also covers the later moves of a start that was
    // dropped.
    ++counter;
    TouchData* data = find(identifier);
    if (!data) {
        Log::warning(std::string("Touch ") + what + " received for unknown identifier: " + std::to_string(identifier));
        return;
    }
    // Must come before lastPosition is overwritten, or the step would be zero. With the last
    // position at (100, 200), an event at (110, 195) gives a delta of (10, -5), measured from this
    // touch's previous event.
    data->touch.deltaPosition = engine::Vec2{x, y} - data->lastPosition;
    data->touch.position = {x, y};
    data->lastPosition = {x, y};
    data->touch.phase = phase;
    data->lastUpdateTime = now();
    Log::info(eventLine(what, identifier, x, y));
}

// The result points into the vector and holds only until an entry is added or erased; null means
// the finger is not in the table.
TouchData* KeWebGLTouchInputOverride::find(int identifier) {
    auto it = std::find_if(_touches.begin(), _touches.end(),
                           [identifier](const TouchData& t) { return t.touch.fingerId == identifier; });
    return it == _touches.end() ? nullptr : &*it;
}

std::int64_t KeWebGLTouchInputOverride::now() const {
    // One second is 1e7 ticks, so a clock reading of 2 seconds adds 20000000 to the 1970 base.
    return kTicksTo1970 + static_cast<std::int64_t>(engine::Engine::current().clock().localSeconds() * 1e7);
}

void KeWebGLTouchInputOverride::ResetCounters() {
    _touchStartCount = _touchMoveCount = _touchEndCount = _touchCancelCount = 0;
}

void KeWebGLTouchInputOverride::PrintTouchStats() const {
    Log::info(std::string("Platform: ") + (_isWebGLPlatform ? "WebGL" : "Editor/Other"));
    Log::info(counterLine(*this));
    Log::info("Current touches: " + std::to_string(_touches.size()));
    for (std::size_t i = 0; i < _touches.size(); ++i) {
        const Touch& t = _touches[i].touch;
        Log::info("Touch " + std::to_string(i) + ": id=" + std::to_string(t.fingerId) + ", phase=" + phaseName(t.phase) +
                  ", position=" + engine::toText(t.position));
    }
}

// Includes touches that ended or were cancelled this frame, as they stay until lateUpdate.
int KeWebGLTouchInputOverride::touchCount() const {
    return _isWebGLPlatform ? static_cast<int>(_touches.size()) : 0;
}

// Returns a copy, so a caller may keep it after the table changes. Indexes run from 0 to
// touchCount() - 1; the negative check comes first because the cast would turn -1 into a huge
// number. Anything outside gives a default touch and a warning, and each valid read writes a log
// line.
Touch KeWebGLTouchInputOverride::touch(int index) const {
    if (!_isWebGLPlatform) return {};
    if (index < 0 || static_cast<std::size_t>(index) >= _touches.size()) {
        Log::warning("GetTouch: index " + std::to_string(index) + " out of range, touchCount=" +
                     std::to_string(_touches.size()));
        return {};
    }
    const Touch& t = _touches[static_cast<std::size_t>(index)].touch;
    Log::info("GetTouch: index=" + std::to_string(index) + ", id=" + std::to_string(t.fingerId) +
              ", phase=" + phaseName(t.phase) + ", position=" + engine::toText(t.position));
    return t;
}

// In browser mode the five mouse queries answer false or a zero position, which leaves the touch
// table as the only input from this source. Otherwise they pass straight through to the engine.
bool KeWebGLTouchInputOverride::mousePresent() const { return !_isWebGLPlatform && engineInput_.mousePresent(); }
engine::Vec2 KeWebGLTouchInputOverride::mousePosition() const {
    return _isWebGLPlatform ? engine::Vec2{} : engineInput_.mousePosition();
}
bool KeWebGLTouchInputOverride::mouseButton(int button) const {
    return !_isWebGLPlatform && engineInput_.mouseButton(button);
}
bool KeWebGLTouchInputOverride::mouseButtonDown(int button) const {
    return !_isWebGLPlatform && engineInput_.mouseButtonDown(button);
}
bool KeWebGLTouchInputOverride::mouseButtonUp(int button) const {
    return !_isWebGLPlatform && engineInput_.mouseButtonUp(button);
}

}  // namespace game
