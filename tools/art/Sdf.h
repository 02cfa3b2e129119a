#pragma once
#include <vector>

namespace art {

struct P {
    float x = 0, y = 0;
};
inline P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
inline P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
inline P operator*(P a, float s) { return {a.x * s, a.y * s}; }
float length(P p);
float dot(P a, P b);
P rotate(P p, float degrees);

// Signed distances in pixels: negative inside, positive outside.
float circle(P p, P centre, float radius);
float roundedBox(P p, P centre, P halfSize, float radius);
float ellipse(P p, P centre, P radii);  // an approximation, exact on the axes
float capsule(P p, P a, P b, float radius);
float polygon(P p, const std::vector<P>& points);
// A circular arc of the given stroke width, from startDegrees turning
// clockwise on screen (y runs down) through sweepDegrees, round-ended.
float arc(P p, P centre, float radius, float startDegrees, float sweepDegrees, float width);
// Five-pointed star, tips rounded by inflating a sharper star.
std::vector<P> starPoints(P centre, float outer, float inner, float rotationDegrees);

inline float unite(float a, float b) { return a < b ? a : b; }
inline float intersect(float a, float b) { return a > b ? a : b; }
inline float stroke(float d, float width) { return (d < 0 ? -d : d) - width / 2; }

}  // namespace art
