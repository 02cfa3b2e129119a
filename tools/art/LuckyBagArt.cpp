/*
 * Registers five 256-pixel sprites, each entry carrying the function that paints it. The painters
 * describe their parts as distance functions, negative inside, and lay them down from back to
 * front, so the order of the fills decides what hides what. Four of them first draw one silhouette
 * in dark ink round the joined parts and then fill the parts without ink of their own, which keeps
 * outlines from crossing the joins. The glow has no silhouette and builds its rays from angles
 * instead.
 */
#include "SpriteArt.h"

#include <cmath>

namespace art {
namespace {

const Colour kRedInk = hex(0x7a1512);
const Colour kGoldInk = hex(0x8f4f06);
const Paint kGold = vertical(hex(0xffe67a), hex(0xffae26), 0, 256);

// A gold coin with a star, the mark every lucky-bag presentation wears.
void goldMedal(Canvas& c, P centre, float radius) {
    // The rim is what the smaller face leaves showing: radius 44 gives a face of about 36, so a
    // rim 8 wide. Sizes scale with radius, except the 1.5 pixels that round the star's points.
    c.fill([=](P p) { return circle(p, centre, radius); }, solid(hex(0xea930f)));
    c.fill([=](P p) { return circle(p, centre, radius * 0.82f); }, vertical(hex(0xffe67a), hex(0xffae26), centre.y - radius, centre.y + radius));
    c.fill([=](P p) { return polygon(p, starPoints(centre, radius * 0.5f, radius * 0.22f, 0)) - 1.5f; }, solid(hex(0xe0600f)));
    c.fill([=](P p) { return ellipse(p, centre + P{-radius * 0.35f, -radius * 0.45f}, {radius * 0.3f, radius * 0.16f}); },
           solid(hex(0xffffff, 0.55f)));
}

void bag(Canvas& c) {
    const Shape sack = [](P p) { return unite(circle(p, {128, 160}, 82), roundedBox(p, {128, 116}, {54, 44}, 28)); };
    const Shape frill = [](P p) {
        return unite(ellipse(p, {128, 44}, {58, 28}), unite(circle(p, {84, 52}, 20), circle(p, {172, 52}, 20)));
    };
    const Shape tie = [](P p) { return roundedBox(p, {128, 80}, {42, 12}, 10); };
    // Holds its parts by reference, so it may be used only while they are in scope.
    const Shape whole = [&](P p) { return unite(unite(sack(p), frill(p)), tie(p)); };
    silhouette(c, whole, kRedInk, 5);
    c.fill(frill, vertical(hex(0xff8a80), hex(0xd83030), 16, 76));
    c.fill(sack, vertical(hex(0xff6a5e), hex(0xc21f1f), 80, 244));
    c.fill(tie, vertical(hex(0xffe066), hex(0xf0a20a), 68, 92));
    c.fill([](P p) { return capsule(p, {150, 92}, {176, 128}, 6); }, solid(hex(0xf5b52a)));
    goldMedal(c, {128, 166}, 44);
    c.fill([](P p) { return ellipse(p, {84, 130}, {14, 28}); }, solid(hex(0xffffff, 0.3f)));
}

void chest(Canvas& c) {
    const Shape body = [](P p) { return roundedBox(p, {128, 170}, {96, 62}, 16); };
    const Shape lid = [](P p) { return roundedBox(p, {128, 96}, {104, 28}, 16); };
    const Shape bow = [](P p) {
        // Moving the point to the loop's centre before turning it tilts each loop about itself.
        // The centres lie 32 either side of x 128 and the angles are opposite, which mirrors the
        // bow.
        return unite(ellipse(rotate(p - P{96, 50}, -25), {0, 0}, {34, 20}), ellipse(rotate(p - P{160, 50}, 25), {0, 0}, {34, 20}));
    };
    const Shape whole = [&](P p) { return unite(unite(body(p), lid(p)), bow(p)); };
    silhouette(c, whole, hex(0x4b1c6e), 5);
    c.fill(bow, vertical(hex(0xffe066), hex(0xf5a50a), 26, 74));
    c.fill(body, vertical(hex(0xb07cff), hex(0x6a34c9), 108, 232));
    c.fill(lid, vertical(hex(0xc9a0ff), hex(0x7c44dc), 68, 124));
    const Paint ribbon = vertical(hex(0xffe066), hex(0xf5a50a), 68, 232);
    // The strip runs from 68 to 232, the lid's top to the body's bottom; intersecting it with both
    // trims it to their outline.
    c.fill([&](P p) { return intersect(roundedBox(p, {128, 150}, {18, 82}, 2), unite(body(p), lid(p))); }, ribbon);
    c.fill([](P p) { return circle(p, {128, 62}, 15); }, solid(hex(0xf5a50a)));
    c.fill([](P p) { return roundedBox(p, {76, 86}, {26, 6}, 6); }, solid(hex(0xffffff, 0.45f)));
    c.fill([](P p) { return roundedBox(p, {70, 140}, {8, 20}, 8); }, solid(hex(0xffffff, 0.25f)));
}

void balloon(Canvas& c) {
    const Shape ball = [](P p) { return ellipse(p, {128, 104}, {78, 92}); };
    const Shape knot = [](P p) { return polygon(p, {{116, 194}, {140, 194}, {134, 208}, {122, 208}}) - 2; };
    const Shape string = [](P p) { return capsule(p, {128, 208}, {116, 250}, 2.5f); };
    // The string is left out here, so it gets no ink edge. It is filled before the knot, which
    // covers its upper end.
    silhouette(c, [&](P p) { return unite(ball(p), knot(p)); }, hex(0x0d4a7a), 5);
    c.fill(string, solid(hex(0x6b7785)));
    c.fill(ball, radial(hex(0x8fdcff), hex(0x1f8ee0), {100, 70}, 140));
    c.fill(knot, solid(hex(0x1f7cc4)));
    goldMedal(c, {128, 112}, 38);
    c.fill([](P p) { return ellipse(rotate(p - P{86, 60}, -30), {0, 0}, {14, 30}); }, solid(hex(0xffffff, 0.55f)));
}

// A lucky jar full of coins, to shake.
void shake(Canvas& c) {
    const Shape jar = [](P p) { return unite(ellipse(p, {128, 160}, {88, 80}), roundedBox(p, {128, 80}, {56, 16}, 10)); };
    const Shape coins = [](P p) {
        return unite(unite(circle(p, {104, 48}, 26), circle(p, {150, 42}, 26)), circle(p, {128, 30}, 24));
    };
    silhouette(c, [&](P p) { return unite(jar(p), coins(p)); }, kGoldInk, 5);
    // The coins go in before the jar, whose neck starts at y 64 and hides the feet of the two
    // lower ones (they reach 72 and 66), so they seem to stand in it.
    for (P at : {P{104, 48}, P{150, 42}, P{128, 30}}) goldMedal(c, at, 24);
    c.fill(jar, vertical(hex(0xff6a5e), hex(0xb81c1c), 64, 240));
    c.fill([](P p) { return roundedBox(p, {128, 80}, {56, 16}, 10); }, vertical(hex(0xffe066), hex(0xf0a20a), 64, 96));
    c.fill([](P p) { return stroke(ellipse(p, {128, 162}, {62, 54}), 8); }, solid(hex(0xffd34d)));
    goldMedal(c, {128, 162}, 40);
    c.fill([](P p) { return ellipse(p, {74, 138}, {12, 26}); }, solid(hex(0xffffff, 0.3f)));
}

// Soft golden rays behind a presentation. Nothing in it is sharp, so it is
// painted small and drawn larger: the same light in little more than half
// the bytes.
void glow(Canvas& c) {
    const P centre{static_cast<float>(c.width()) / 2, static_cast<float>(c.height()) / 2};
    const float radius = centre.x;
    // The colour fades to zero alpha exactly at the circle's radius, so the disc shows no edge.
    c.fill([=](P p) { return circle(p, centre, radius); }, radial(hex(0xfff3a0, 0.85f), hex(0xffd24d, 0), centre, radius),
           0);
    constexpr int kRays = 12;
    c.fill(
        [=](P p) {
            const P q = p - centre;
            const float angle = std::atan2(q.y, q.x) * 180 / 3.14159265f;
            // fmod keeps the sign of its first argument, so 360 is added to make the angle
            // positive. Each ray owns 30 degrees, and phase is the offset from its middle: -170
            // becomes 190, then 10, then -5.
            const float phase = std::fmod(angle + 360, 360.0f / kRays) - 180.0f / kRays;
            const float half = 180.0f / kRays * 0.45f;
            // A ray is 6.75 degrees wide either side of its middle. Multiplying the angle by the
            // distance from the centre turns it into pixels along the arc (one degree is about 1.1
            // pixels at 64), as a distance shape needs; the circle ends the rays.
            return intersect((std::fabs(phase) - half) * length(q) * 3.14159265f / 180, circle(p, centre, radius));
        },
        radial(hex(0xfffbe0, 0.7f), hex(0xffe27a, 0), centre, radius), radius / 32);
}

}  // namespace

// The bag, chest, balloon and shake painters use coordinates fixed to a 256 square, so their sizes
// here can't change alone; glow measures its canvas.
void addLuckyBagArt(std::vector<SpriteArt>& out) {
    out.push_back({"fd_bag", 256, 256, {}, {0.5f, 0.5f}, bag});
    out.push_back({"fd_chest", 256, 256, {}, {0.5f, 0.5f}, chest});
    out.push_back({"fd_balloon", 256, 256, {}, {0.5f, 0.5f}, balloon});
    out.push_back({"fd_shake", 256, 256, {}, {0.5f, 0.5f}, shake});
    out.push_back({"fd_glow", 256, 256, {}, {0.5f, 0.5f}, glow});
}

}  // namespace art
