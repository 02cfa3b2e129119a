#pragma once
#include "engine/input/Touch.h"

namespace engine {

// What the UI's pointer handling reads each frame. The engine's own input is
// the default; a page bridge (browser touches) can stand in for it.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual int touchCount() const = 0;
    // An index outside 0..touchCount()-1 gives a default touch.
    virtual Touch touch(int index) const = 0;
    virtual bool mousePresent() const = 0;
    virtual Vec2 mousePosition() const = 0;
    virtual bool mouseButton(int button) const = 0;
    virtual bool mouseButtonDown(int button) const = 0;
    virtual bool mouseButtonUp(int button) const = 0;
};

// The current engine's InputSystem.
class EngineInputSource final : public InputSource {
public:
    int touchCount() const override;
    Touch touch(int index) const override;
    bool mousePresent() const override;
    Vec2 mousePosition() const override;
    bool mouseButton(int button) const override;
    bool mouseButtonDown(int button) const override;
    bool mouseButtonUp(int button) const override;
};

}  // namespace engine
