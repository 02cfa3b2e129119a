#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace vehicle {

// A finger on the screen, or the mouse while its left button is down (id -1).
struct ScreenPointer {
    int id = 0;
    engine::Vec2 position;  // pixels, top-left origin
    bool began = false;     // came down this frame
};

// Every pointer down this frame, from the UI's input source (the page's
// touches in the browser): driving takes several fingers at once, where the
// UI's events follow one.
std::vector<ScreenPointer> screenPointers();

// The top-most widget at the point is the object or one of its children.
bool pointsAt(const engine::GameObject& object, engine::Vec2 screen);

}  // namespace vehicle
