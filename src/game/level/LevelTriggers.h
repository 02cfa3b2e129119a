#pragma once
#include "engine/core/Component.h"
#include "engine/physics/TriggerListener.h"

namespace game {

// A finish point: the player's vehicle reaching it completes the current
// objective; at the last one it stops there, out of the physics' hands.
class VX_Finish final : public engine::Component, public engine::TriggerListener {
public:
    void onTriggerEnter(engine::Collider& other) override;
};

// A failure zone (water, a cliff edge): the player's vehicle touching it loses the level.
class VX_Fail final : public engine::Component, public engine::TriggerListener {
public:
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
