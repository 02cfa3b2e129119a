// The car shop's vehicles: one box truck seen from the side, in five liveries.
#include <string>
#include <vector>

#include "SpriteArt.h"

namespace art {
namespace {

// The cab's light and base tones make its gradient, and its dark tone draws the handle and door
// line. The box has its own two colours.
struct Livery {
    Tone cab;
    Colour boxTop, boxBottom, stripe;
};

const Colour kInk = hex(0x1f2933);

// Outlines the whole truck first, then paints the parts from back to front over it. Only the
// colours come from the livery, so all trucks share one shape.
void truck(Canvas& c, const Livery& l) {
    const Shape box = [](P p) { return roundedBox(p, {90, 66}, {76, 44}, 8); };
    const Shape cab = [](P p) { return polygon(p, {{174, 42}, {214, 42}, {240, 78}, {242, 114}, {174, 114}}) - 5; };
    const Shape stack = [](P p) { return capsule(p, {168, 14}, {168, 46}, 4); };
    const Shape chassis = [](P p) { return roundedBox(p, {128, 116}, {118, 8}, 4); };
    const std::vector<P> axles{{52, 124}, {98, 124}, {208, 124}};
    const Shape wheels = [&](P p) {
        // Starts far outside everything, so the first wheel always replaces it.
        float d = 1e9f;
        for (P at : axles) d = unite(d, circle(p, at, 21));
        return d;
    };
    silhouette(c, [&](P p) { return unite(unite(unite(box(p), cab(p)), unite(stack(p), chassis(p))), wheels(p)); }, kInk, 3);
    c.fill(stack, vertical(hex(0xf2f5f8), hex(0x8a96a5), 10, 46));
    c.fill(chassis, solid(hex(0x3c4654)));
    c.fill(box, vertical(l.boxTop, l.boxBottom, 22, 110));
    // The stripe is 80 pixels to each side where the box is 76, so the box's own edge ends it.
    c.fill([&](P p) { return intersect(box(p), roundedBox(p, {90, 80}, {80, 9}, 0)); }, solid(l.stripe));
    c.fill([](P p) { return roundedBox(p, {90, 32}, {66, 4}, 4); }, solid(hex(0xffffff, 0.5f)));
    // Adding 6 shrinks the box by 6 pixels, which stops this seam at x = 128 short of the top and
    // bottom, from y 28 to 104.
    c.fill([&](P p) { return intersect(box(p) + 6, stroke(p.x - 128, 2)); }, solid(hex(0x000000, 0.15f)));
    c.fill(cab, vertical(l.cab.light, l.cab.base, 40, 116));
    c.fill([](P p) { return polygon(p, {{182, 50}, {210, 50}, {230, 80}, {182, 80}}) - 2; }, vertical(hex(0xe0f3ff), hex(0x6fb9ee), 48, 82));
    c.fill([](P p) { return capsule(p, {186, 56}, {200, 56}, 2); }, solid(hex(0xffffff, 0.7f)));
    c.fill([](P p) { return capsule(p, {180, 92}, {188, 92}, 2); }, solid(l.cab.dark));
    // The door line is held 3 pixels inside the cab's edge in the same way.
    c.fill([&](P p) { return intersect(cab(p) + 3, stroke(p.x - 212, 2)); }, solid(l.cab.dark));
    c.fill([](P p) { return roundedBox(p, {242, 96}, {4, 6}, 2); }, solid(hex(0xfff3b0)));
    c.fill([](P p) { return roundedBox(p, {244, 116}, {8, 6}, 3); }, vertical(hex(0xf2f5f8), hex(0x8a96a5), 110, 122));
    // The wheels come last to lie over the box, cab and chassis. Each gets a tyre, a rim and a
    // hub, and the rim's gradient follows its axle.
    for (P at : axles) {
        c.fill([=](P p) { return circle(p, at, 21); }, solid(hex(0x2d3540)));
        c.fill([=](P p) { return circle(p, at, 11); }, vertical(hex(0xf2f5f8), hex(0x9aa6b4), at.y - 11, at.y + 11));
        c.fill([=](P p) { return circle(p, at, 4); }, solid(hex(0x4a5563)));
    }
}

}  // namespace

void addVehicleArt(std::vector<SpriteArt>& out) {
    // Each row gives the cab's light, base and dark, then the box's top, bottom and stripe. The
    // row's position becomes the number in the truck's name.
    const Livery liveries[] = {
        {{hex(0xff8c7c), hex(0xe0392b), hex(0xa8251b)}, hex(0xffffff), hex(0xdde3ea), hex(0xff9322)},
        {{hex(0x7fd8ff), hex(0x2f8fe8), hex(0x1b5aa8)}, hex(0xffe680), hex(0xffc21a), hex(0x2f8fe8)},
        {{hex(0x9cf06a), hex(0x35b025), hex(0x22781a)}, hex(0xffffff), hex(0xd7e0e8), hex(0x35b025)},
        {{hex(0xffd262), hex(0xff8a1c), hex(0xb85c0b)}, hex(0xe9eef3), hex(0xa9b4c0), hex(0xe0392b)},
        {{hex(0x8b93a3), hex(0x2f3542), hex(0x171b22)}, hex(0x4a5160), hex(0x262b34), hex(0xffc21a)},
    };
    for (int i = 0; i < 5; ++i)
        out.push_back({"truck_" + std::to_string(i), 256, 160, {}, {0.5f, 0.5f}, [l = liveries[i]](Canvas& c) { truck(c, l); }});
}

}  // namespace art
