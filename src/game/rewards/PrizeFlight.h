#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

// A handful of copies of the prize picture fly from it to the counter they
// fill (on real time, so a slowed game does not hold them); landed runs
// once, when the last one arrives, and the counter gives a little bounce.
void flyPrizeToCounter(const engine::Image& prize, engine::GameObject& counter, std::function<void()> landed);

}  // namespace game
