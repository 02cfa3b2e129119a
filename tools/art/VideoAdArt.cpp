// The native ad's sample video: a truck rolling along a country road, one
// second at 8 frames a second. Flat colours (no gradients) keep the frames
// small in the atlas's lossless pages; everything that moves repeats after
// the eighth frame, so the clip loops without a jump.
#include <cmath>
#include <string>

#include "SpriteArt.h"

namespace art {
namespace {

constexpr int kFrames = 8;
constexpr int kWidth = 160, kHeight = 90;
constexpr float kPi = 3.14159265f;
const Colour kInk = hex(0x1f2933);

// Distance to the nearest of a row of marks repeating every period pixels.
float repeated(float x, float period) { return x - period * std::floor(x / period + 0.5f); }

void scenery(Canvas& c, int frame) {
    c.fill([](P) { return -1.0f; }, solid(hex(0x8fd3ff)));
    c.fill([](P p) { return circle(p, {128, 20}, 10); }, solid(hex(0xffe36b)));
    c.fill([](P p) { return unite(ellipse(p, {40, 18}, {16, 6}), ellipse(p, {52, 14}, {10, 6})); }, solid(hex(0xffffff)));
    c.fill([](P p) { return unite(circle(p, {30, 92}, 44), circle(p, {112, 100}, 52)); }, solid(hex(0x7cc46a)));
    c.fill([](P p) { return 62 - p.y; }, solid(hex(0x58a84a)));
    c.fill([](P p) { return intersect(66 - p.y, p.y - 84); }, solid(hex(0x4a5563)));
    // The road's dashes and the verge's tufts pass by at the truck's speed.
    const float shift = static_cast<float>(frame) * 4;
    c.fill([=](P p) { return roundedBox({repeated(p.x + shift, 32), p.y}, {0, 75}, {6, 1.2f}, 1); }, solid(hex(0xfff3b0)));
    c.fill([=](P p) { return circle({repeated(p.x + shift, 32), p.y}, {0, 88}, 3); }, solid(hex(0x3f8f36)));
}

void truck(Canvas& c, int frame) {
    const float phase = 2 * kPi * static_cast<float>(frame) / kFrames;
    const float bounce = std::round(std::sin(phase * 2)) * 1;  // the body rocks on its springs
    const P body{0, bounce};
    const Shape box = [=](P p) { return roundedBox(p, P{60, 52} + body, {30, 13}, 3); };
    const Shape cab = [=](P p) {
        const P q = p - body;
        return polygon(q, {{92, 44}, {106, 44}, {116, 56}, {116, 67}, {92, 67}}) - 2;
    };
    const std::vector<P> axles{{44, 70}, {76, 70}, {104, 70}};
    silhouette(c, [&](P p) {
        float d = unite(box(p), cab(p));
        for (P at : axles) d = unite(d, circle(p, at, 8));
        return d;
    }, kInk, 2);
    c.fill(box, solid(hex(0xffffff)));
    c.fill([=](P p) { return intersect(box(p), std::abs(p.y - 56 - bounce) - 3); }, solid(hex(0xff9322)));
    c.fill(cab, solid(hex(0xe0392b)));
    c.fill([=](P p) { return polygon(p - body, {{96, 47}, {105, 47}, {112, 56}, {96, 56}}) - 1; }, solid(hex(0xbfe6ff)));
    // Spokes turn an eighth of their symmetry each frame.
    for (P at : axles) {
        c.fill([=](P p) { return circle(p, at, 8); }, solid(hex(0x2d3540)));
        c.fill([=](P p) { return circle(p, at, 4.5f); }, solid(hex(0xd5dce4)));
        c.fill([=](P p) {
            const P q = rotate(p - at, 90.0f * static_cast<float>(frame) / kFrames);
            return intersect(unite(std::abs(q.x) - 0.9f, std::abs(q.y) - 0.9f), circle(q, {0, 0}, 4.5f));
        }, solid(hex(0x4a5563)));
    }
    // A puff of smoke drifting back from the stack.
    const float drift = static_cast<float>(frame % 4) * 5;
    c.fill([=](P p) { return circle(p, P{28 - drift, 40 - drift * 0.5f} + body, 3 + drift * 0.3f); },
           solid(hex(0xffffff, 0.8f - drift * 0.04f)));
}

}  // namespace

void addVideoAdArt(std::vector<SpriteArt>& out) {
    for (int i = 0; i < kFrames; ++i)
        out.push_back({"adclip_" + std::to_string(i), kWidth, kHeight, {}, {0.5f, 0.5f}, [i](Canvas& c) {
                           scenery(c, i);
                           truck(c, i);
                       }});
}

}  // namespace art
