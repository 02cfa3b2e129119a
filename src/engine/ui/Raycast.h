#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// Valid for the frame it was made in (destruction waits for the frame's end).
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

// Widgets under a screen point (pixels, top-left origin), top-most first:
// active, enabled raycast targets whose rectangle holds the point, not below
// a CanvasGroup that lets raycasts through, not outside a clipping scroll
// view. out is cleared first and reused.
void raycastAll(Vec2 screen, std::vector<RaycastResult>& out);
// The same within one root canvas.
void raycastCanvas(const Canvas& canvas, Vec2 screen, std::vector<RaycastResult>& out);

}  // namespace engine
