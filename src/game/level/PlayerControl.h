#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// A figure walking on the ground by the movement axes (a customer, a
// parking attendant), kept on the ground by a ray cast ahead of it.
class PlayerControl final : public engine::Component {
public:
    float walk = 1;  // the walking speed, taken from speed at start
    float run = 1.5f;
    float speed = 10;
    engine::Vec3 dir{};   // the last horizontal move
    engine::Vec3 dirY{};  // the last vertical correction

    static void fields(engine::FieldSet<PlayerControl>& f);

protected:
    void start() override;
    void update() override;
};

}  // namespace game
