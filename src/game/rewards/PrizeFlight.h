#pragma once
#include <cstdint>

#include "engine/core/Function.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

// A handful of copies of the prize picture fly from it to the counter they
// fill (on real time, so a slowed game does not hold them); landed runs
// once, when the last one arrives, and the counter gives a little bounce.
void flyPrizeToCounter(const engine::Image& prize, engine::GameObject& counter, engine::Function<void()> landed);

// The same to the main panel's counter of that kind (TipsPanel::kStamina or
// coins); nothing flies when the main panel is not shown.
void flyPrizeToCounter(std::int32_t kind, const engine::Image& prize);

}  // namespace game
