#pragma once
#include <vector>

#include "engine/core/Transform.h"
#include "game/rewards/BaseSpin.h"

namespace game {

// A light that runs over the tiles (Hexas), punching each one's scale in
// turn every `time` seconds; the tile it has reached when the spin ends is
// the result.
class PunchingSpin final : public BaseSpin {
public:
    std::vector<engine::Ref<engine::Transform>> Hexas;
    int x = 0;

    static void fields(engine::FieldSet<PunchingSpin>& f);

    void MakeASpin() override;

protected:
    engine::Routine DoSpin() override;
};

}  // namespace game
