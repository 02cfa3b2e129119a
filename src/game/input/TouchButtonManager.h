#pragma once
#include <map>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Touch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Raycast.h"
#include "game/input/TouchButton.h"

namespace game {

// Binds each new finger to at most one TouchButton and follows it while it
// stays there, so gas, brake and steering work under several fingers at
// once. Fingers are told apart by id alone: a finger begins in the frame its
// id appears and ends in the frame it is gone, whatever phase the touch
// reports. A finger that lands beside every button, or on a button covered
// by another widget, stays unbound for its whole life.
class TouchButtonManager final : public engine::Component {
public:
    // The panel canvas, ray-cast for what lies over a button.
    engine::Ref<engine::Canvas> graphicRaycaster;
    // Where the fingers come from: the event system's input source, which
    // the browser touch bridge replaces.
    engine::EventSystem* eventSystem = nullptr;
    std::vector<engine::Ref<TouchButton>> touchButtons;
    std::map<int, engine::Ref<TouchButton>> touchButtonMap;
    std::map<int, engine::Touch> currentFrameTouches;
    std::map<int, engine::Touch> previousFrameTouches;
    std::vector<engine::RaycastResult> raycastResults;

    void SetButtonEnabled(TouchButton& button, bool enabled);
    void ReleaseAllTouchesFromButton(TouchButton& button);
    void ReleaseTouchFromButton(int fingerId, bool fireReleaseEvent);
    bool IsTouchOnButton(TouchButton& button, engine::Vec2 position);
    bool IsButtonObstructed(TouchButton& button, engine::Vec2 position);
    void ButtonPressed(TouchButton& button, int fingerId, engine::Vec2 position);
    void ButtonDrag(TouchButton& button, int fingerId, engine::Vec2 position);
    void ButtonReleased(TouchButton& button, int fingerId);

    static void fields(engine::FieldSet<TouchButtonManager>& f);

protected:
    void start() override;
    void update() override;

private:
    static bool takesTouches(const TouchButton& button);
    void captureTouches();
    void handleBegin(const engine::Touch& touch);
    void handleContinuation(const engine::Touch& touch);
    void handleEnd(const engine::Touch& touch);
    void releaseStrayFingers();
    static void UpdateButtonVisualState(TouchButton& button);
    TouchButton* boundButton(int fingerId) const;
};

}  // namespace game
