#pragma once
#include <string_view>

namespace engine {

class GameObject;

// The object at a widget path of the loaded scenes: names joined by "/",
// each a descendant (not necessarily a child) of the one before, the first
// any object. Among several matches the one that draws on top wins. Without
// includeInactive only active objects match.
GameObject* findWidget(std::string_view path, bool includeInactive = false);

}  // namespace engine
