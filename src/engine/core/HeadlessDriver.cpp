#include "engine/core/HeadlessDriver.h"

#include "engine/core/Engine.h"

namespace engine {

void HeadlessDriver::frames(int count) {
    for (int i = 0; i < count; ++i) engine_.tick(frame_);
}

void HeadlessDriver::run(double seconds) {
    // Carries the remainder over, so run(0.5) twice equals run(1.0).
    debt_ += seconds;
    while (debt_ > frame_ * 0.5) {
        engine_.tick(frame_);
        debt_ -= frame_;
    }
}

}  // namespace engine
