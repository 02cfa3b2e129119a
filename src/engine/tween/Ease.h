#pragma once

namespace engine {

// Easing curves: progress in [0, 1] to eased progress, 0 at 0 and 1 at 1
// (InOutBack overshoots in between). OutQuad is the default of tweens,
// Linear the default of sequences.
enum class Ease { Linear, OutQuad, InOutCubic, OutCirc, OutQuint, OutBounce, InOutBack };

double applyEase(Ease ease, double t);

}  // namespace engine
