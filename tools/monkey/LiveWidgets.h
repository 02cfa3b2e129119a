#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace monkey {

struct LiveWidget {
    engine::GameObject* object = nullptr;
    std::string path;  // every name from the root, joined by "/"
    engine::Vec2 centre;
};

// The widgets a player can press right now: active, interactable, and the
// top-most thing at their centre is the widget or a part of it. In the
// order of the hierarchy, so a seed picks the same one every run.
std::vector<LiveWidget> tappableWidgets();
// The level's multi-touch driving buttons that are up on the screen.
std::vector<LiveWidget> drivingButtons();

}  // namespace monkey
