/*
 * Measures how far a point lies from the edge of a shape, negative inside, so that callers can
 * grow a shape by subtracting from the result and combine shapes by minimum and maximum. The
 * functions keep no state and check no input: sizes and point lists must be usable as given.
 */
#include "Sdf.h"

#include <algorithm>
#include <cmath>

namespace art {

float length(P p) { return std::sqrt(p.x * p.x + p.y * p.y); }
float dot(P a, P b) { return a.x * b.x + a.y * b.y; }

P rotate(P p, float degrees) {
    const float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

float circle(P p, P centre, float radius) { return length(p - centre) - radius; }

float roundedBox(P p, P centre, P halfSize, float radius) {
    // q is measured from the centre of the corner's curve. At the middle of a box with half size
    // (42, 40) and radius 22, q is (-20, -18) and the result is -18 - 22 = -40, the depth to the
    // nearest side.
    const P q{std::fabs(p.x - centre.x) - halfSize.x + radius, std::fabs(p.y - centre.y) - halfSize.y + radius};
    return length({std::max(q.x, 0.0f), std::max(q.y, 0.0f)}) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float ellipse(P p, P centre, P radii) {
    const P q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
    const float k = length(q);
    // Distance in the squashed space, scaled back by the gradient's length.
    const P g{q.x / radii.x, q.y / radii.y};
    const float gl = length(g);
    // At the exact centre the gradient is zero and the division has no meaning, so the smaller
    // radius stands in as the depth.
    return gl > 0 ? (k - 1) * k / gl : -std::min(radii.x, radii.y);
}

float capsule(P p, P a, P b, float radius) {
    const P pa = p - a, ba = b - a;
    // Clamping gives round ends; a and b must differ, or this divides by zero.
    const float h = std::clamp(dot(pa, ba) / dot(ba, ba), 0.0f, 1.0f);
    return length(pa - ba * h) - radius;
}

float polygon(P p, const std::vector<P>& v) {
    float d = dot(p - v[0], p - v[0]);
    float sign = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const P e = v[j] - v[i], w = p - v[i];
        const P b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
        d = std::min(d, dot(b, b));
        // The half-open test counts a shared corner once. Each crossing flips the sign, so concave
        // outlines work too.
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

float arc(P p, P centre, float radius, float startDegrees, float sweepDegrees, float width) {
    const P q = p - centre;
    const float angle = std::atan2(q.y, q.x) * 180 / 3.14159265f;
    // Adding 720 keeps the angle from going negative: start 270 and angle -90 give 360, hence 0.
    const float along = std::fmod(angle - startDegrees + 720, 360.0f);
    if (along <= sweepDegrees) return std::fabs(length(q) - radius) - width / 2;
    const P from = rotate({radius, 0}, startDegrees), to = rotate({radius, 0}, startDegrees + sweepDegrees);
    return std::min(length(q - from), length(q - to)) - width / 2;
}

std::vector<P> starPoints(P centre, float outer, float inner, float rotationDegrees) {
    std::vector<P> out;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 ? inner : outer;
        out.push_back(centre + rotate({0, -r}, rotationDegrees + 36.0f * static_cast<float>(i)));
    }
    return out;
}

}  // namespace art
