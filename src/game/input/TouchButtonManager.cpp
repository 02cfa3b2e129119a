/*
 * Compares the finger ids of this frame with those of the last one and turns the difference into
 * press, drag and release events on the listed buttons. Each update captures the touches, handles
 * ended, new and continuing fingers in that order, recolours the buttons, drops leftover bindings
 * and makes the current map the previous one. A binding is stored twice, in touchButtonMap by
 * finger and in the button's activeTouches, and both must change together. Presses go through
 * handleBegin, and releases go through ReleaseTouchFromButton.
 */
#include "game/input/TouchButtonManager.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/VectorText.h"
#include "game/ui/UIManagerK.h"

namespace game {

using engine::Log;
using engine::Touch;
using engine::Vec2;

ENGINE_REGISTER_COMPONENT(TouchButtonManager);

namespace {

// Whether anything listens to the event.
template <class E>
const char* isSet(const E& event) {
    return event.size() > 0 ? "True" : "False";
}

// Climbs from the hit object through its parents, so the root itself and anything nested in it,
// such as a label, count as within; a null hit does not.
bool isWithin(const engine::GameObject* hit, const engine::GameObject& root) {
    for (const engine::GameObject* o = hit; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

}  // namespace

void TouchButtonManager::fields(engine::FieldSet<TouchButtonManager>& f) {
    f.field("touchButtons", &TouchButtonManager::touchButtons);
}

void TouchButtonManager::start() {
    if (touchButtons.empty()) Log::info("面板没有TouchButton");
    for (auto& ref : touchButtons) {
        TouchButton* button = ref.get();
        if (!button || !button->buttonTransform) continue;
        // Replaces whatever image the button had with the one on its rectangle's object. If there
        // is none, the reference is empty and the button is never recoloured.
        button->buttonImage = button->buttonTransform->gameObject().getComponent<engine::Image>();
        if (engine::Image* image = button->buttonImage.get()) image->color = button->normalColor;
    }
    if (engine::Transform* canvas = UIManagerK::Instance().canvasTrans.get())
        graphicRaycaster = canvas->gameObject().getComponent<engine::Canvas>();
    eventSystem = &engine::EventSystem::current();
}

void TouchButtonManager::update() {
    captureTouches();
    // Ends come before begins so that a button changing fingers sees a release and then a press.
    // If finger 1 lifts and finger 2 lands on the same button, the maps are {1} and {2}: onTouchUp
    // fires, then onTouchDown, and the button finishes the frame held by finger 2.
    for (const auto& [id, touch] : previousFrameTouches)
        if (!currentFrameTouches.contains(id)) handleEnd(touch);
    for (const auto& [id, touch] : currentFrameTouches)
        if (!previousFrameTouches.contains(id)) handleBegin(touch);
    for (const auto& [id, touch] : currentFrameTouches)
        if (previousFrameTouches.contains(id)) handleContinuation(touch);
    // Runs after all fingers are handled, so the colour shows the final state of the frame.
    for (auto& ref : touchButtons)
        if (TouchButton* button = ref.get(); button && button->buttonTransform) UpdateButtonVisualState(*button);
    // Needs both frame maps, so it must run before the swap.
    releaseStrayFingers();
    std::swap(previousFrameTouches, currentFrameTouches);
    currentFrameTouches.clear();
}

void TouchButtonManager::captureTouches() {
    currentFrameTouches.clear();
    // With no event system the map stays empty, and all fingers of the last frame then count as
    // ended.
    if (!eventSystem) return;
    engine::InputSource& source = eventSystem->inputSource();
    const int count = source.touchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = source.touch(i);
        currentFrameTouches[touch.fingerId] = touch;
    }
}

// A hidden button takes no finger, as it shows nothing to press.
bool TouchButtonManager::takesTouches(const TouchButton& button) {
    return button.buttonTransform && button.isEnabled && button.gameObject().activeInHierarchy();
}

// The first button in list order that accepts the point wins, so overlapping buttons never share a
// finger. Both maps are filled before the event, so a listener already finds the button held.
void TouchButtonManager::handleBegin(const Touch& touch) {
    for (auto& ref : touchButtons) {
        TouchButton* button = ref.get();
        if (!button || !takesTouches(*button) || !IsTouchOnButton(*button, touch.position)) continue;
        button->activeTouches[touch.fingerId] = touch;
        touchButtonMap[touch.fingerId] = button;
        ButtonPressed(*button, touch.fingerId, touch.position);
        return;
    }
}

// A button that stopped taking touches loses the finger without an event, while a finger that
// slides off or gets covered releases with one. Either way it stays unbound until it lifts:
// sliding back does not press again, because only a new id reaches handleBegin.
void TouchButtonManager::handleContinuation(const Touch& touch) {
    TouchButton* button = boundButton(touch.fingerId);
    if (!button) return;
    button->activeTouches[touch.fingerId] = touch;
    if (!takesTouches(*button)) {
        ReleaseTouchFromButton(touch.fingerId, false);
    } else if (IsTouchOnButton(*button, touch.position)) {
        ButtonDrag(*button, touch.fingerId, touch.position);
    } else {
        ReleaseTouchFromButton(touch.fingerId, true);
    }
}

// A bound finger that lifts releases with its event even when a widget came
// over the button in the very frame it lifted: otherwise whoever follows the
// events would hold the gas on with no finger left.
void TouchButtonManager::handleEnd(const Touch& touch) {
    TouchButton* button = boundButton(touch.fingerId);
    if (!button) return;
    ReleaseTouchFromButton(touch.fingerId, takesTouches(*button));
}

// Clears bindings that handleEnd could not resolve. If a button is destroyed under finger 3, the
// lift finds no button and leaves the entry; one frame later id 3 is in neither map and is removed
// here.
void TouchButtonManager::releaseStrayFingers() {
    // Ids are collected first because releasing erases from the map being walked.
    std::vector<int> stray;
    for (const auto& [id, button] : touchButtonMap)
        if (!currentFrameTouches.contains(id) && !previousFrameTouches.contains(id)) stray.push_back(id);
    for (int id : stray) ReleaseTouchFromButton(id, false);
}

// Null means either that the finger has no binding or that its button is gone.
TouchButton* TouchButtonManager::boundButton(int fingerId) const {
    auto it = touchButtonMap.find(fingerId);
    return it == touchButtonMap.end() ? nullptr : it->second.get();
}

void TouchButtonManager::SetButtonEnabled(TouchButton& button, bool enabled) {
    // Setting the same state again does nothing. Disabling releases the held fingers without
    // firing onTouchUp.
    if (button.isEnabled == enabled) return;
    button.isEnabled = enabled;
    if (!enabled) ReleaseAllTouchesFromButton(button);
    UpdateButtonVisualState(button);
}

void TouchButtonManager::ReleaseAllTouchesFromButton(TouchButton& button) {
    // Copied because each release erases from activeTouches. The final clear drops entries with no
    // match in touchButtonMap, for which the release returns early.
    std::vector<int> ids;
    for (const auto& [id, touch] : button.activeTouches) ids.push_back(id);
    for (int id : ids) ReleaseTouchFromButton(id, false);
    button.activeTouches.clear();
}

void TouchButtonManager::ReleaseTouchFromButton(int fingerId, bool fireReleaseEvent) {
    auto it = touchButtonMap.find(fingerId);
    if (it == touchButtonMap.end()) return;
    // The reference is copied out before the erase invalidates the iterator. Both bindings are
    // gone before the event fires, so a listener sees isHeld() false once the last finger leaves,
    // and a nested release of the same finger finds nothing to do.
    engine::Ref<TouchButton> ref = it->second;
    touchButtonMap.erase(it);
    TouchButton* button = ref.get();
    if (!button) return;  // destroyed with the finger on it: nothing left to tell
    button->activeTouches.erase(fingerId);
    if (fireReleaseEvent) ButtonReleased(*button, fingerId);
    Log::info("Released touch " + std::to_string(fingerId) + " from button " + button->buttonName());
}

bool TouchButtonManager::IsTouchOnButton(TouchButton& button, Vec2 position) {
    const engine::RectTransform* area = button.buttonTransform.get();
    // The order matters: the obstruction test dereferences the rectangle, and its ray cast is
    // needed only for points inside the area.
    return area && area->containsScreenPoint(position) && !IsButtonObstructed(button, position);
}

bool TouchButtonManager::IsButtonObstructed(TouchButton& button, Vec2 position) {
    const engine::Canvas* canvas = graphicRaycaster.get();
    if (!canvas || !eventSystem) {
        Log::warning("遮挡检测组件缺失，跳过遮挡检查");
        return false;
    }
    engine::raycastCanvas(*canvas, position, raycastResults);
    // No hit at all counts as uncovered, as does a missing canvas above; otherwise only the front
    // hit decides, and it must belong to the button's own rectangle.
    if (raycastResults.empty()) return false;
    if (isWithin(raycastResults.front().gameObject, button.buttonTransform->gameObject())) {
        Log::info("未遮挡");
        return false;
    }
    Log::info("遮挡");
    return true;
}

void TouchButtonManager::UpdateButtonVisualState(TouchButton& button) {
    engine::Image* image = button.buttonImage.get();
    if (!image) return;
    // Disabled takes precedence over held.
    image->color = !button.isEnabled ? button.disabledColor
                   : button.isHeld() ? button.pressedColor
                                     : button.normalColor;
}

void TouchButtonManager::ButtonPressed(TouchButton& button, int fingerId, Vec2 position) {
    Log::info(button.buttonName() + " 按下 (ID:" + std::to_string(fingerId) + ") 位置(POS:" + engine::toText(position) +
              ")");
    Log::info(std::string("TouchDown:") + isSet(button.onTouchDown));
    button.onTouchDown.emit(position);
}

void TouchButtonManager::ButtonDrag(TouchButton& button, int fingerId, Vec2 position) {
    Log::info(button.buttonName() + " 拖拽 (ID:" + std::to_string(fingerId) + ") 位置(POS:" + engine::toText(position) +
              ")");
    Log::info(std::string("TouchDrag:") + isSet(button.onTouchDrag));
    button.onTouchDrag.emit(position);
}

void TouchButtonManager::ButtonReleased(TouchButton& button, int fingerId) {
    Log::info(button.buttonName() + " 释放 (ID:" + std::to_string(fingerId) + ")");
    Log::info(std::string("TouchUp:") + isSet(button.onTouchUp));
    button.onTouchUp.emit();
}

}  // namespace game
