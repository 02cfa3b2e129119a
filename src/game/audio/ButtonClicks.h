#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Function.h"
#include "engine/ui/Button.h"

namespace game {

// Every button of the game runs its action, then plays the click
// "Sounds/Button" through BKMusic. The handler is dropped with its owner.
void bindClick(engine::Component& owner, engine::Button* button, engine::Function<void()> action);
void playClick();

// The button under root named after the operation it runs (an asset names a
// button bound to an operation after it); a missing one is an error in the log.
engine::Button* operationButton(const engine::GameObject& root, std::string_view operation);
// Both at once: the named button runs action with the click.
void bindOperation(engine::Component& owner, std::string_view operation, engine::Function<void()> action);

}  // namespace game
