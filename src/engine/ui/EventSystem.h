#pragma once
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/InputSource.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerTracker.h"
#include "engine/ui/Raycast.h"

namespace engine {

class GameObject;

// Turns the primary pointer into enter, exit, down, up, click and drag
// events on the top-most widget under it, once a frame at the input step.
// It reads an InputSource: the engine's input unless something (the browser
// touch bridge) installs itself.
class EventSystem final : public EngineService {
public:
    static constexpr float kDragThreshold = 10;  // pixels from the press

    static EventSystem& current() { return Engine::current().service<EventSystem>(); }
    EventSystem();

    InputSource& inputSource();
    // The source is used while owner lives (or until reset).
    void setInputSource(InputSource& source, const Object& owner);
    void resetInputSource();
    bool isInputSource(const InputSource& source) { return &inputSource() == &source; }

    // The object under the pointer and the one that took the press, if any.
    GameObject* hovered() const { return hovered_.get(); }
    GameObject* pressed() const { return pressed_.get(); }

    void onPhase() override;

private:
    void updateHover(GameObject* top, const PointerEventData& e);
    void press(GameObject* top, const PointerEventData& e);
    void drag(const PointerEventData& e);
    void release(GameObject* top, const PointerEventData& e, bool cancelled);

    EngineInputSource engineInput_;
    InputSource* override_ = nullptr;
    std::weak_ptr<void> overrideOwner_;
    PointerTracker tracker_;
    std::vector<RaycastResult> hits_;
    Vec2 lastPosition_, pressPosition_;
    Ref<GameObject> hovered_, pressed_, clickTarget_, dragTarget_;
    bool dragging_ = false;
};

}  // namespace engine
