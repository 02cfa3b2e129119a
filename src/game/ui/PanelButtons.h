#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace game {

// "Sounds/Button" through the music player, when there is one.
void PlayButtonSound();

// The button's click runs action, then (with sound) the click sound; the
// subscription ends with owner. A missing button binds nothing.
void bindClick(const engine::Ref<engine::Button>& button, const engine::Component& owner, std::function<void()> action,
               bool sound = true);

}  // namespace game
