#pragma once
#include <vector>

#include "engine/core/Transform.h"
#include "game/rewards/BaseSpin.h"

namespace game {

// A wheel (Circle) that speeds up for the first half of the spin and slows
// down for the second, turning about the screen axis; the slice under the
// pointer once it settles is the result. Slice i spans angles[i] to
// angles[i + 1] degrees, counter-clockwise from the pointer.
class RotatingSpin final : public BaseSpin {
public:
    engine::Ref<engine::Transform> Circle, Tick;
    int NumberOfSlices = 5;
    float currentSpeed = 0;  // degrees per second; carries over to the next spin
    float acceleration = 1;
    int x = 0;
    bool decelerate = false;
    std::vector<int> angles;

    static void fields(engine::FieldSet<RotatingSpin>& f);

    void MakeASpin() override;
    // The slice strictly inside whose borders angle z lies; 0 on a border or
    // outside them all.
    static int SliceAt(const std::vector<int>& borders, float z);
    static std::vector<int> SliceBorders(int slices);

protected:
    engine::Routine DoSpin() override;
};

}  // namespace game
