#pragma once
#include <cstdint>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

// One skin of the video unlock shop: the unlock button until it is
// unlocked (state 1, or 2 when in use), then the unlocked mark.
class UnlockSkinItem final : public engine::Component {
public:
    std::int32_t id = 0;
    std::int32_t state = 0;
    engine::Ref<engine::Button> unlockBtn, unlockedBtn;

    static void fields(engine::FieldSet<UnlockSkinItem>& f);

    // Records state; 0, 1 and 2 also change what the entry shows.
    void UpdateState(std::int32_t newState);

protected:
    void start() override;
};

}  // namespace game
