/*
 * Turns one pointer sample per phase into hover, press, drag, release and click calls on the
 * objects under the pointer. Hover is updated first, then a press or a drag, then the release, so
 * a press and release in one sample still make a click. The targets chosen at the press are
 * remembered until the release, which is how a drag keeps its object after the pointer leaves it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Guard.h"

namespace engine {
namespace {

template <class H>
bool hasHandler(const GameObject& o) {
    for (auto& c : o.components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The hit object, or the nearest object above it that handles H.
template <class H>
GameObject* handlerObject(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        if (hasHandler<H>(*o)) return o;
    return nullptr;
}

// Every active handler on the object; a failing one is logged and the others
// still run.
template <class H, class F>
void execute(GameObject* o, const char* step, F&& call) {
    if (!o) return;
    // Handlers may add, remove or destroy components, so the loop runs over a copy of weak
    // references. A destroyed entry yields null, which the cast passes on as null, and it is
    // skipped.
    std::vector<Ref<Component>> snapshot;
    for (auto& c : o->components()) snapshot.emplace_back(c.get());
    for (auto& ref : snapshot) {
        Component* c = ref.get();
        H* h = dynamic_cast<H*>(c);
        if (h && c->isActiveAndEnabled()) runGuarded(c, step, [&] { call(*h); });
    }
}

bool isSelfOrAncestor(const GameObject* o, const GameObject* of) {
    for (const GameObject* p = of; p; p = p->parent())
        if (p == o) return true;
    return false;
}

}  // namespace

EventSystem::EventSystem() : EngineService(FramePhase::PointerEvents) {}

InputSource& EventSystem::inputSource() {
    // The override holds only while its owner lives; after that the engine's own input takes over
    // without a reset.
    if (override_ && !overrideOwner_.expired()) return *override_;
    return engineInput_;
}

void EventSystem::setInputSource(InputSource& source, const Object& owner) {
    override_ = &source;
    overrideOwner_ = owner.lifeToken();
}

void EventSystem::resetInputSource() {
    override_ = nullptr;
    overrideOwner_.reset();
}

void EventSystem::onPhase() {
    const PointerSample s = tracker_.next(inputSource());
    if (!s.present) {
        if (hovered_) updateHover(nullptr, {});
        return;
    }
    raycastAll(s.position, hits_);
    GameObject* top = hits_.empty() ? nullptr : hits_.front().gameObject;
    // A press reports no movement: a new touch may land far from the last position, and the jump
    // would look like a drag.
    PointerEventData e{s.id, s.position, s.pressed ? Vec2{} : s.position - lastPosition_, pressPosition_};
    lastPosition_ = s.position;

    updateHover(top, e);
    if (s.pressed) {
        // The event was built with the previous press position, so both copies are replaced before
        // the handlers see it.
        pressPosition_ = e.pressPosition = s.position;
        press(top, e);
    } else {
        drag(e);
    }
    if (s.released) {
        release(top, e, s.cancelled);
        if (s.isTouch) updateHover(nullptr, e);  // a lifted finger hovers nothing
    }
}

void EventSystem::updateHover(GameObject* top, const PointerEventData& e) {
    GameObject* old = hovered_.get();
    if (old == top) return;
    // Stored before the handlers run, so they already find the new hover state.
    hovered_ = top;
    // Exits run from the old object upwards and stop at the first ancestor shared with the new
    // one. Moving between two children of a panel exits one and enters the other; the panel hears
    // nothing.
    for (GameObject* o = old; o && !isSelfOrAncestor(o, top); o = o->parent())
        execute<IPointerExitHandler>(o, "onPointerExit", [&](IPointerExitHandler& h) { h.onPointerExit(e); });
    for (GameObject* o = top; o && !isSelfOrAncestor(o, old); o = o->parent())
        execute<IPointerEnterHandler>(o, "onPointerEnter", [&](IPointerEnterHandler& h) { h.onPointerEnter(e); });
}

void EventSystem::press(GameObject* top, const PointerEventData& e) {
    GameObject* down = handlerObject<IPointerDownHandler>(top);
    clickTarget_ = handlerObject<IPointerClickHandler>(top);
    dragTarget_ = handlerObject<IDragHandler>(top);
    // The object that will get onPointerUp. Without a down handler the click handler stands in, so
    // it can still hear the release.
    pressed_ = down ? down : clickTarget_.get();
    dragging_ = false;
    execute<IPointerDownHandler>(down, "onPointerDown", [&](IPointerDownHandler& h) { h.onPointerDown(e); });
}

void EventSystem::drag(const PointerEventData& e) {
    GameObject* target = dragTarget_.get();
    if (!pressed_ && !target) return;
    if (!dragging_ && target && (e.position - e.pressPosition).length() >= kDragThreshold) {
        dragging_ = true;
        clickTarget_ = nullptr;  // a drag is not a click
        execute<IDragHandler>(target, "onBeginDrag", [&](IDragHandler& h) { h.onBeginDrag(e); });
    }
    // Not an else branch: the sample that starts the drag also delivers its own movement.
    if (dragging_ && target && (e.delta.x != 0 || e.delta.y != 0))
        execute<IDragHandler>(target, "onDrag", [&](IDragHandler& h) { h.onDrag(e); });
}

void EventSystem::release(GameObject* top, const PointerEventData& e, bool cancelled) {
    execute<IPointerUpHandler>(pressed_.get(), "onPointerUp", [&](IPointerUpHandler& h) { h.onPointerUp(e); });
    // Looked up again from the object now under the pointer. Pressing a button's label and
    // releasing on its background still clicks, as both lead up to the same handler; one disabled
    // by onPointerUp is passed over.
    GameObject* clickNow = handlerObject<IPointerClickHandler>(top);
    if (!cancelled && clickNow && clickNow == clickTarget_.get())
        execute<IPointerClickHandler>(clickNow, "onPointerClick", [&](IPointerClickHandler& h) { h.onPointerClick(e); });
    if (dragging_)
        execute<IDragHandler>(dragTarget_.get(), "onEndDrag", [&](IDragHandler& h) { h.onEndDrag(e); });
    pressed_ = clickTarget_ = dragTarget_ = nullptr;
    dragging_ = false;
}

}  // namespace engine
