#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace game {

// Where a nine-grid box's state is kept: 1 once opened, for good.
std::string girdBoxKey(std::int32_t id);

// The cover of nine-grid box id, shown while the box is closed.
class GirdItem final : public engine::Component {
public:
    std::int32_t id = 0;
    std::int32_t state = 0;  // 0 closed, 1 opened
    engine::Ref<engine::GameObject> box;

    static void fields(engine::FieldSet<GirdItem>& f);
    void InitItem();
    // Stores state; 0 shows the cover, 1 hides it, other values change nothing else.
    void UpdateState(std::int32_t newState);
};

// The prize picture under a nine-grid cover, grown into view when revealed.
class GirdImg final : public engine::Component {
public:
    std::int32_t id = 0;
    std::int32_t type = 1;  // 1 coins, 2 stamina
    std::int32_t state = 0;
    engine::Ref<engine::Image> reward;

    static void fields(engine::FieldSet<GirdImg>& f);
    void InitItem();
    void ShowImg();
};

}  // namespace game
