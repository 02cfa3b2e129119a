#pragma once
#include "engine/core/GameObject.h"

namespace game {

// Shows or hides an object that may be gone (a reference from an asset).
inline void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace game
