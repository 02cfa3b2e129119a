#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/InputSource.h"
#include "engine/input/Touch.h"
#include "engine/ui/EventSystem.h"

namespace game {

struct TouchData {
    engine::Touch touch;
    engine::Vec2 lastPosition;
    std::int64_t lastUpdateTime = 0;  // 100-nanosecond ticks of the clock at the last event
};

// The browser page's touches, fed in by name ("OnWebGLTouchStart" ... to
// the object "EventSystem", text "identifier,x,y,timestamp" in screen
// pixels), stand in for the engine's input as the source the event system
// and the multi-touch buttons read: the page sees every finger, where the
// engine's own browser input would give the interface one. In any other
// build the component stays passive and the engine's input is used.
//
// One lives for the whole run (the page talks to one object); a second one
// gives way. Ended and cancelled touches stay in the table, in their last
// phase, until the end of the frame, so every reader of the frame sees them.
class KeWebGLTouchInputOverride final : public engine::Component, public engine::InputSource {
public:
    static constexpr const char* kObjectName = "EventSystem";
    // A page never has more fingers down; starts beyond it are dropped.
    static constexpr std::size_t kMaxTouches = 32;

    std::vector<TouchData> _touches;
    engine::EventSystem* _standaloneInputModule = nullptr;
    bool _isInitialized = false;
    static engine::Ref<KeWebGLTouchInputOverride> _instance;
    int _touchStartCount = 0, _touchMoveCount = 0, _touchEndCount = 0, _touchCancelCount = 0;
    bool _isWebGLPlatform = false;

    // Tests and the fuzz target run the browser side natively.
    static void assumeBrowserBuild(std::optional<bool> browser) { browserOverride_ = browser; }

    void OnWebGLTouchStart(const std::string& text);
    void OnWebGLTouchMove(const std::string& text);
    void OnWebGLTouchEnd(const std::string& text);
    void OnWebGLTouchCancel(const std::string& text);
    void OnWebGLTouchStart(int identifier, float x, float y, std::int64_t timestamp);
    void OnWebGLTouchMove(int identifier, float x, float y, std::int64_t timestamp);
    void OnWebGLTouchEnd(int identifier, float x, float y, std::int64_t timestamp);
    void OnWebGLTouchCancel(int identifier, float x, float y, std::int64_t timestamp);

    void ResetCounters();
    void PrintTouchStats() const;

    int touchCount() const override;
    engine::Touch touch(int index) const override;
    bool mousePresent() const override;
    engine::Vec2 mousePosition() const override;
    bool mouseButton(int button) const override;
    bool mouseButtonDown(int button) const override;
    bool mouseButtonUp(int button) const override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void lateUpdate() override;

private:
    using TypedEvent = void (KeWebGLTouchInputOverride::*)(int, float, float, std::int64_t);
    bool isRegistered() const { return _instance.get() == this; }
    void parseAndForward(const std::string& text, TypedEvent typed);
    TouchData* find(int identifier);
    // Move, end and cancel: the same update with their phase and words.
    void follow(int identifier, float x, float y, engine::TouchPhase phase, int& counter, const char* what);
    std::int64_t now() const;

    engine::EngineInputSource engineInput_;
    static std::optional<bool> browserOverride_;
};

}  // namespace game
