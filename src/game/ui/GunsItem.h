#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"

namespace game {

// One gun of the gun shop, set in the asset; its object is the gun's
// picture, shown while the gun is.
class GunsItem final : public engine::Component {
public:
    std::int32_t id = 0;
    std::string name, nameCh;
    std::int32_t price = 0;  // coins
    std::int32_t state = 0;  // 1 owned, filled from the store when shown
    // Bar fills, 0 to 1.
    float Damage = 0, Accuracy = 0, FireRate = 0, Portablity = 0, Bullets = 0;

    static void fields(engine::FieldSet<GunsItem>& f);
};

}  // namespace game
