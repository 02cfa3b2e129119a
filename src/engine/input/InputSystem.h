#pragma once
#include <array>
#include <span>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

enum class TouchAction { Down, Move, Up, Cancel };
enum class Axis { Horizontal, Vertical };

inline constexpr int kMouseButtonCount = 3;  // left, right, middle

// The frame's keyboard, mouse and touch state. Platform backends, the
// simulator and tests queue raw events; they take effect at the input step
// of the next frame, so every state change is seen by a whole frame.
//
// One key, mouse button or finger changes its pressed state at most once a
// frame, and a finger that begins or ends takes no other event in that
// frame: such an event waits, together with every event queued after it, for
// the following frame. A down, a move and an up queued at once therefore
// give a down frame and a frame that moves and ends; nothing is lost between
// two frames and a scripted gesture keeps where it began.
class InputSystem final : public EngineService {
public:
    static InputSystem& current() { return Engine::current().service<InputSystem>(); }
    InputSystem() : EngineService(FramePhase::Input) {}

    void queueKey(Key key, bool down);
    void queueMouseMove(Vec2 screenPosition);
    void queueMouseButton(int button, bool down);
    void queueTouch(TouchAction action, int fingerId, Vec2 screenPosition);

    bool key(Key k) const { return validKey(k) && keys_[index(k)].held; }
    bool keyDown(Key k) const { return validKey(k) && keys_[index(k)].down; }
    bool keyUp(Key k) const { return validKey(k) && keys_[index(k)].up; }
    bool anyKey() const;
    // −1, 0 or 1 from WASD and the arrow keys.
    float axis(Axis a) const;

    bool mousePresent() const { return mousePresent_; }
    Vec2 mousePosition() const { return mousePosition_; }
    bool mouseButton(int b) const { return validButton(b) && mouse_[static_cast<std::size_t>(b)].held; }
    bool mouseButtonDown(int b) const { return validButton(b) && mouse_[static_cast<std::size_t>(b)].down; }
    bool mouseButtonUp(int b) const { return validButton(b) && mouse_[static_cast<std::size_t>(b)].up; }

    std::span<const Touch> touches() const { return touches_; }

    void onPhase() override;

private:
    struct Button {
        bool held = false, down = false, up = false;
    };
    struct RawEvent {
        enum class Kind { Key, MouseMove, MouseButton, Touch } kind;
        int code = 0;  // key, button or finger id
        bool down = false;
        TouchAction action = TouchAction::Down;
        Vec2 position;
    };
    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    static bool validKey(Key k) { return index(k) < static_cast<std::size_t>(kKeyCount); }
    static bool validButton(int b) { return b >= 0 && b < kMouseButtonCount; }
    void beginFrame();
    // False when the event must wait for the next frame.
    bool apply(const RawEvent& e);
    bool applyButton(Button& b, bool down);
    bool applyTouch(const RawEvent& e);
    Touch* findTouch(int fingerId);

    std::array<Button, kKeyCount> keys_{};
    std::array<Button, kMouseButtonCount> mouse_{};
    bool mousePresent_ = false;
    Vec2 mousePosition_;
    std::vector<Touch> touches_;
    std::vector<int> touchesChanged_;  // fingers that began or ended this frame
    std::vector<RawEvent> queue_;
};

// Static view for game code, in the manner of Time and Resources.
struct Input {
    static bool getKey(Key k) { return InputSystem::current().key(k); }
    static bool getKeyDown(Key k) { return InputSystem::current().keyDown(k); }
    static bool getKeyUp(Key k) { return InputSystem::current().keyUp(k); }
    static bool anyKey() { return InputSystem::current().anyKey(); }
    static float getAxisRaw(Axis a) { return InputSystem::current().axis(a); }
    static bool mousePresent() { return InputSystem::current().mousePresent(); }
    static Vec2 mousePosition() { return InputSystem::current().mousePosition(); }
    static bool getMouseButton(int b) { return InputSystem::current().mouseButton(b); }
    static bool getMouseButtonDown(int b) { return InputSystem::current().mouseButtonDown(b); }
    static bool getMouseButtonUp(int b) { return InputSystem::current().mouseButtonUp(b); }
    static int touchCount() { return static_cast<int>(InputSystem::current().touches().size()); }
    static std::span<const Touch> touches() { return InputSystem::current().touches(); }
};

}  // namespace engine
