/*
 * Forwards each query to the static view of the current engine's input system and keeps no state,
 * so answers change only as that system's do.
 */
#include "engine/input/InputSource.h"

#include "engine/input/InputSystem.h"

namespace engine {

int EngineInputSource::touchCount() const { return Input::touchCount(); }

Touch EngineInputSource::touch(int index) const {
    auto touches = Input::touches();
    // The sign is tested before the unsigned cast; with two touches, indices -1 and 2 both give a
    // default touch.
    return index >= 0 && static_cast<std::size_t>(index) < touches.size() ? touches[static_cast<std::size_t>(index)]
                                                                            : Touch{};
}

bool EngineInputSource::mousePresent() const { return Input::mousePresent(); }
Vec2 EngineInputSource::mousePosition() const { return Input::mousePosition(); }
bool EngineInputSource::mouseButton(int button) const { return Input::getMouseButton(button); }
bool EngineInputSource::mouseButtonDown(int button) const { return Input::getMouseButtonDown(button); }
bool EngineInputSource::mouseButtonUp(int button) const { return Input::getMouseButtonUp(button); }

}  // namespace engine
