// The level screen's driving controls: the steering wheels of the Sedan,
// Sports and Muscle vehicles and the arrows of the left and right buttons.
#include "SpriteArt.h"

namespace art {
namespace {

const Colour kNavyInk = hex(0x1d3557);

// A wheel 256 across: a dark rim with a grip, three spokes and a hub in the
// vehicle's colour.
void steeringWheel(Canvas& c, Colour hub) {
    const P centre{128, 128};
    const Shape rim = [=](P p) { return stroke(circle(p, centre, 104), 26); };
    const Shape spokes = [=](P p) {
        float d = capsule(p, centre, {128 - 100, 140}, 11);
        d = unite(d, capsule(p, centre, {128 + 100, 140}, 11));
        return unite(d, capsule(p, centre, {128, 232}, 11));
    };
    const Shape whole = [=](P p) { return unite(unite(rim(p), spokes(p)), circle(p, centre, 34)); };
    c.shadow(whole, {0, 6}, 8, 0.35f);
    outlined(c, spokes, vertical(hex(0x9aa3ad), hex(0x5c6470), 40, 230), kNavyInk, 3);
    outlined(c, rim, vertical(hex(0x4a4f57), hex(0x1f2227), 10, 246), hex(0x0b0c0e), 3);
    c.fill([=](P p) { return stroke(circle(p, centre, 112), 3); }, solid(hex(0x6b717a)));
    outlined(c, [=](P p) { return circle(p, centre, 34); }, radial(mix(hub, hex(0xffffff), 0.45f), hub, {120, 118}, 40),
             kNavyInk, 3);
}

// A white arrow outlined in navy, pointing left (or mirrored to the right).
void arrow(Canvas& c, bool right) {
    auto flip = [right](P p) { return right ? P{96 - p.x, p.y} : p; };
    const Shape mark = [flip](P p) {
        const P q = flip(p);
        return unite(polygon(q, {{18, 48}, {50, 18}, {50, 78}}) - 2, roundedBox(q, {62, 48}, {18, 11}, 4));
    };
    iconShadow(c, mark);
    outlined(c, mark, vertical(hex(0xffffff), hex(0xd5e2f0), 18, 78), kNavyInk, 3);
}

}  // namespace

void addDrivingArt(std::vector<SpriteArt>& out) {
    const Colour hubs[] = {hex(0xd8342c), hex(0x2f6fd6), hex(0x3ca83c)};
    for (int i = 0; i < 3; ++i)
        out.push_back({"steering_" + std::to_string(i), 256, 256, {}, {0.5f, 0.5f},
                       [hub = hubs[i]](Canvas& c) { steeringWheel(c, hub); }});
    out.push_back({"icon_arrow_left", 96, 96, {}, {0.5f, 0.5f}, [](Canvas& c) { arrow(c, false); }});
    out.push_back({"icon_arrow_right", 96, 96, {}, {0.5f, 0.5f}, [](Canvas& c) { arrow(c, true); }});
}

}  // namespace art
