#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// What GameManager needs of the level controller on the scene object tagged
// "GameController". VX_GameController derives from it; GameManager knows
// nothing else of the level controller.
class LevelController : public engine::Component {
public:
    bool TimerPaused = false;  // the countdown does not tick

    // After an objective was reached or the level was lost.
    virtual void OnLevelCheck(std::int32_t reasonIndex) = 0;
};

}  // namespace game
