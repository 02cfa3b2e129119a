#pragma once
#include "engine/core/Math.h"

namespace engine {

struct PointerEventData {
    int pointerId = -1;  // -1 for the mouse, else the finger id
    Vec2 position;       // screen pixels, top-left origin
    Vec2 delta;          // movement since the previous frame
    Vec2 pressPosition;  // where the press began
};

// Components implement these to take pointer events. An event goes to the
// hit object, or to the nearest object above it with a handler for it, and
// there to every active handler component.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEventData& e) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void onPointerExit(const PointerEventData& e) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& e) = 0;
};

// Sent to the object that took the down, wherever the pointer is now.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& e) = 0;
};

// Down and up over the same handler, with no drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& e) = 0;
};

// A press that moves past the drag threshold becomes a drag and no longer
// clicks.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void onBeginDrag(const PointerEventData&) {}
    virtual void onDrag(const PointerEventData& e) = 0;
    virtual void onEndDrag(const PointerEventData&) {}
};

}  // namespace engine
