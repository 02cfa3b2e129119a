/*
 * Draws the icons and one segment of a prize wheel, and lists each with its name, size, pivot and
 * painter. The painters use fixed pixel positions on a canvas of the listed size, so a size and
 * its drawing must change together. Each works from back to front: shadow, outline, coloured
 * parts, then translucent white highlights. addIconArt() only lists the painters and draws nothing
 * itself.
 */
#include "SpriteArt.h"

#include <cmath>

namespace art {
namespace {

const Colour kGoldInk = hex(0x8f4f06);
const Colour kRedInk = hex(0x861b16);
// The gradient is fixed to the canvas, not to the shape it fills. The coin on the lucky bag, from
// y 49 to 79, therefore shows only the part from about 0.51 to 0.91.
const Paint kGoldFace = vertical(hex(0xffe67a), hex(0xffae26), 10, 86);

void coin(Canvas& c) {
    const P centre{48, 46};
    const Shape rim = [=](P p) { return circle(p, centre, 38); };
    iconShadow(c, rim);
    outlined(c, rim, solid(hex(0xea930f)), kGoldInk, 2.5f);
    // The face's radius of 31 inside the rim's 38 leaves a darker band 7 px wide as the coin's
    // edge.
    c.fill([=](P p) { return circle(p, centre, 31); }, kGoldFace);
    c.fill([=](P p) { return stroke(circle(p, centre, 24), 3); }, solid(hex(0xe89a17, 0.8f)));
    c.fill([=](P p) { return polygon(p, starPoints(centre, 15, 6.5f, 0)) - 1.5f; }, solid(hex(0xf08c00)));
    c.fill([=](P p) { return ellipse(p, centre + P{-11, -16}, {11, 6}); }, solid(hex(0xffffff, 0.6f)));
}

void stamina(Canvas& c) {
    const std::vector<P> bolt{{60, 9}, {21, 55}, {45, 55}, {35, 88}, {77, 38}, {53, 38}, {69, 9}};
    // Subtracting 2.5 grows the bolt and rounds its corners. With the 3 px outline it reaches from
    // y 3.5 to 93.5, just inside the 96 px canvas.
    const Shape shape = [&](P p) { return polygon(p, bolt) - 2.5f; };
    iconShadow(c, shape);
    outlined(c, shape, vertical(hex(0xfff27a), hex(0xffb81a), 9, 88), hex(0xb85f00), 3);
    c.fill([](P p) { return capsule(p, {58, 17}, {38, 41}, 2.5f); }, solid(hex(0xffffff, 0.7f)));
}

void star(Canvas& c) {
    const auto points = starPoints({48, 51}, 38, 17, 0);
    // The points lie at most 38 px from the centre; growing by 4 and an outline of 3 make that 45,
    // which still fits across 96.
    const Shape shape = [&](P p) { return polygon(p, points) - 4; };
    iconShadow(c, shape);
    outlined(c, shape, vertical(hex(0xffe45c), hex(0xffa514), 8, 88), hex(0xb55c04), 3);
    c.fill([](P p) { return ellipse(p, {38, 38}, {8, 5}); }, solid(hex(0xffffff, 0.65f)));
}

void lock(Canvas& c) {
    const Shape shackle = [](P p) {
        // p.y - 56 is negative above y 56, so the intersection cuts off the lower part of the
        // ring. The body starts at y 43 and is painted later, which hides the cut ends.
        return intersect(stroke(roundedBox(p, {48, 42}, {19, 28}, 19), 9), p.y - 56);
    };
    const Shape body = [](P p) { return roundedBox(p, {48, 66}, {31, 23}, 9); };
    iconShadow(c, [&](P p) { return unite(shackle(p), body(p)); });
    outlined(c, shackle, vertical(hex(0xdfe5ec), hex(0x8f9aa7), 14, 56), hex(0x414b57), 2.5f);
    outlined(c, body, vertical(hex(0xffd45c), hex(0xf39a0b), 43, 89), kGoldInk, 2.5f);
    c.fill([](P p) { return roundedBox(p, {48, 50}, {25, 3}, 3); }, solid(hex(0xffffff, 0.5f)));
    // The keyhole is a circle over a slot that widens from 8 px to 13 px downwards.
    c.fill([](P p) { return unite(circle(p, {48, 62}, 6.5f), polygon(p, {{44, 63}, {52, 63}, {54.5f, 78}, {41.5f, 78}}) - 1); },
           solid(hex(0x6f3905)));
}

void gift(Canvas& c) {
    const Shape body = [](P p) { return roundedBox(p, {48, 66}, {31, 23}, 6); };
    const Shape lid = [](P p) { return roundedBox(p, {48, 40}, {37, 10}, 6); };
    const Shape loops = [](P p) {
        // Each loop is moved to the origin before it is rotated, so it turns about its own centre.
        // The centres lie 12 px either side of x 48 and the angles are opposite, which makes the
        // bow symmetrical.
        return unite(ellipse(rotate(p - P{36, 22}, -25), {0, 0}, {13, 8}), ellipse(rotate(p - P{60, 22}, 25), {0, 0}, {13, 8}));
    };
    const Shape whole = [&](P p) { return unite(unite(body(p), lid(p)), loops(p)); };
    silhouette(c, whole, kRedInk);
    c.fill(loops, vertical(hex(0xffe066), hex(0xf5a50a), 12, 32));
    c.fill(body, vertical(hex(0xff7070), hex(0xd92b2b), 43, 89));
    c.fill(lid, vertical(hex(0xff9090), hex(0xe83a3a), 30, 50));
    const Paint ribbon = vertical(hex(0xffe066), hex(0xf5a50a), 30, 89);
    // The intersection keeps the ribbon on the box and lid, so it cannot spill over their rounded
    // edges.
    c.fill([&](P p) { return intersect(roundedBox(p, {48, 60}, {7, 29}, 1), unite(body(p), lid(p))); }, ribbon);
    c.fill([](P p) { return circle(p, {48, 27}, 6); }, solid(hex(0xf5a50a)));
    c.fill([](P p) { return roundedBox(p, {30, 36}, {10, 2.5f}, 2.5f); }, solid(hex(0xffffff, 0.5f)));
}

void luckyBag(Canvas& c) {
    const Shape sack = [](P p) { return unite(circle(p, {48, 62}, 29), roundedBox(p, {48, 46}, {19, 16}, 10)); };
    const Shape frill = [](P p) { return ellipse(p, {48, 17}, {21, 10}); };
    const Shape neck = [](P p) { return roundedBox(p, {48, 30}, {14, 5}, 4); };
    const Shape whole = [&](P p) { return unite(unite(sack(p), frill(p)), neck(p)); };
    silhouette(c, whole, kRedInk);
    c.fill(frill, vertical(hex(0xff8080), hex(0xe03a3a), 7, 27));
    c.fill(sack, vertical(hex(0xff7070), hex(0xcf2727), 30, 91));
    // Painted after the frill and the sack because it bridges them: the frill ends at y 27 and the
    // sack begins at 30, while the neck covers 25 to 35.
    c.fill(neck, vertical(hex(0xffe066), hex(0xf0a20a), 25, 35));
    c.fill([](P p) { return circle(p, {48, 64}, 15); }, kGoldFace);
    c.fill([](P p) { return polygon(p, starPoints({48, 65}, 10, 4.2f, 0)) - 1; }, solid(hex(0xd9480f)));
    c.fill([](P p) { return ellipse(p, {34, 50}, {6, 9}); }, solid(hex(0xffffff, 0.35f)));
}

void check(Canvas& c) {
    // Both strokes share the end point (40, 68) and the same radius, so the corner of the tick is
    // round and has no gap.
    const Shape tick = [](P p) { return unite(capsule(p, {22, 50}, {40, 68}, 8.5f), capsule(p, {40, 68}, {74, 28}, 8.5f)); };
    iconShadow(c, tick);
    outlined(c, tick, vertical(hex(0x9cf06a), hex(0x34a82a), 20, 76), hex(0x1c5f17), 3);
    c.fill([](P p) { return capsule(p, {45, 57}, {68, 31}, 2); }, solid(hex(0xffffff, 0.55f)));
}

void truck(Canvas& c) {
    const Shape cargo = [](P p) { return roundedBox(p, {44, 40}, {36, 25}, 6); };
    const Shape cab = [](P p) { return roundedBox(p, {98, 47}, {19, 19}, 8); };
    const Shape chassis = [](P p) { return roundedBox(p, {64, 69}, {57, 5}, 3); };
    const Shape wheels = [](P p) { return unite(circle(p, {30, 76}, 12), circle(p, {98, 76}, 12)); };
    const Shape whole = [&](P p) { return unite(unite(cargo(p), cab(p)), unite(chassis(p), wheels(p))); };
    silhouette(c, whole, hex(0x1f2933));
    c.fill(chassis, solid(hex(0x4a5563)));
    c.fill(cargo, vertical(hex(0xffffff), hex(0xdde3ea), 15, 65));
    // As wide as the cargo box, with a half width of 36, so the stripe runs from edge to edge
    // between y 40 and 52.
    c.fill([](P p) { return roundedBox(p, {44, 46}, {36, 6}, 0); }, solid(hex(0xff9322)));
    c.fill([&](P p) { return intersect(cab(p), -cargo(p) - 2); }, vertical(hex(0xff8c7c), hex(0xe0392b), 24, 66));
    c.fill([](P p) { return roundedBox(p, {103, 40}, {9, 7}, 3); }, vertical(hex(0xd0ecff), hex(0x7cc4f5), 33, 47));
    c.fill([](P p) { return roundedBox(p, {116, 58}, {2, 3}, 1); }, solid(hex(0xfff3b0)));
    // The wheels come last so that the tyres cover the chassis, which spans y 64 to 74.
    for (P at : {P{30, 76}, P{98, 76}}) {
        c.fill([=](P p) { return circle(p, at, 12); }, solid(hex(0x2d3540)));
        c.fill([=](P p) { return circle(p, at, 5); }, solid(hex(0xd5dbe2)));
    }
}

// One eighth of a prize wheel: a white wedge to be tinted per prize, its
// point at the bottom centre (the pivot), sides shaded so neighbours part.
constexpr float kWheelRadius = 220;
// Half of 45 degrees, an eighth of a full turn, in radians; a different number of segments needs a
// different angle.
constexpr float kHalfAngle = 22.5f * 3.14159265f / 180;

void wheelSegment(Canvas& c) {
    const P apex{static_cast<float>(c.width()) / 2, static_cast<float>(c.height())};
    const Shape wedge = [=](P p) {
        const P q = p - apex;
        // These are the outward normals of the two straight sides, so a point is inside when both
        // dot products are negative. A point 100 px straight above the apex gives about -38 for
        // each.
        const P sideL{-std::cos(kHalfAngle), std::sin(kHalfAngle)}, sideR{std::cos(kHalfAngle), std::sin(kHalfAngle)};
        return intersect(circle(p, apex, kWheelRadius), intersect(dot(q, sideL), dot(q, sideR)));
    };
    // Light grey at the point turns to white 165 px out, three quarters of the radius.
    c.fill(wedge, radial(hex(0xdfe3e8), hex(0xffffff), apex, kWheelRadius * 0.75f));
    // Darkened edges part neighbouring prizes and ring the rim, whatever the tint.
    c.fill([&](P p) { return intersect(stroke(wedge(p) + 2.5f, 5), -wedge(p)); }, solid(hex(0x000000, 0.2f)));
    // wedge(p) + 4 shrinks the wedge, so this inner arc stops 4 px short of the sides.
    c.fill([&](P p) { return intersect(stroke(circle(p, apex, kWheelRadius - 14), 3), wedge(p) + 4); },
           solid(hex(0x000000, 0.12f)));
}

}  // namespace

void addIconArt(std::vector<SpriteArt>& out) {
    out.push_back({"icon_coin", 96, 96, {}, {0.5f, 0.5f}, coin});
    out.push_back({"icon_stamina", 96, 96, {}, {0.5f, 0.5f}, stamina});
    out.push_back({"icon_star", 96, 96, {}, {0.5f, 0.5f}, star});
    out.push_back({"icon_lock", 96, 96, {}, {0.5f, 0.5f}, lock});
    out.push_back({"icon_gift", 96, 96, {}, {0.5f, 0.5f}, gift});
    out.push_back({"icon_luckybag", 96, 96, {}, {0.5f, 0.5f}, luckyBag});
    out.push_back({"icon_check", 96, 96, {}, {0.5f, 0.5f}, check});
    out.push_back({"icon_truck", 128, 96, {}, {0.5f, 0.5f}, truck});
    // The chord across the rim is 2 * 220 * sin(22.5 degrees), about 168.4. Rounded up to 169 plus
    // 4 it gives 173, a little over 2 px to spare on each side for the soft edge.
    const int width = static_cast<int>(std::ceil(2 * kWheelRadius * std::sin(kHalfAngle))) + 4;
    // The height of 222 leaves 2 px above the arc. The pivot has to stay on the wedge's point so
    // that copies turned about it form a wheel.
    out.push_back({"wheel_segment", width, static_cast<int>(kWheelRadius) + 2, {}, {0.5f, 0.0f}, wheelSegment});
}

}  // namespace art
