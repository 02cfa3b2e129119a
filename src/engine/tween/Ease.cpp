#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

// Each curve is written once in its "in" form; the out and in-out forms mirror it.
double quad(double t) { return t * t; }
double cubic(double t) { return t * t * t; }
double quint(double t) { return t * t * t * t * t; }
double circ(double t) { return 1 - std::sqrt(1 - t * t); }
// Back, with the overshoot of its in-out form.
double back(double t) {
    constexpr double kOvershoot = 1.70158 * 1.525;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

template <class In>
double outOf(In in, double t) {
    return 1 - in(1 - t);
}

template <class In>
double inOutOf(In in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double outBounce(double t) {
    // Four parabolic arcs, each lower than the last.
    constexpr double k = 7.5625, d = 2.75;
    auto arc = [](double u, double top) { return k * u * u + top; };
    if (t < 1 / d) return arc(t, 0);
    if (t < 2 / d) return arc(t - 1.5 / d, 0.75);
    if (t < 2.5 / d) return arc(t - 2.25 / d, 0.9375);
    return arc(t - 2.625 / d, 0.984375);
}

}  // namespace

double applyEase(Ease ease, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return outOf(quad, t);
        case Ease::InOutCubic: return inOutOf(cubic, t);
        case Ease::OutCirc: return outOf(circ, t);
        case Ease::OutQuint: return outOf(quint, t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBack: return inOutOf(back, t);
    }
    return t;
}

}  // namespace engine
