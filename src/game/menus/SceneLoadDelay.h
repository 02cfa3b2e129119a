#pragma once
#include <memory>

#include "engine/core/Function.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/Slider.h"
#include "game/level/Scenes.h"

namespace game {

// The menus' start of a level: the loading screen stays kLoadDelay seconds of
// game time, then the next scene loads in the background; started receives
// the running load.
inline constexpr float kLoadDelay = 3;
engine::Routine loadAfterDelay(Scenes next, engine::Function<void(std::shared_ptr<engine::AsyncOperation>)> started);

// The loading bar while a load runs: its progress, full from 0.9 on.
void showLoadProgress(const std::shared_ptr<engine::AsyncOperation>& load, const engine::Ref<engine::Slider>& bar);

}  // namespace game
