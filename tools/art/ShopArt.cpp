// The paint and gun shops' pictures: a paint swatch to be tinted per skin,
// the roller on the garage's paint buttons, and four guns from the side.
#include <string>
#include <vector>

#include "SpriteArt.h"

namespace art {
namespace {

const Colour kInk = hex(0x1f2933);

// White with grey shading, so an image's colour gives the paint its hue.
void swatch(Canvas& c) {
    // The three drips begin inside the circle, so their upper ends vanish in it. Because all four
    // are joined into one distance, the outline runs round the blob without crossing it.
    const Shape blob = [](P p) {
        float d = circle(p, {80, 70}, 54);
        d = unite(d, capsule(p, {46, 96}, {46, 138}, 11));
        d = unite(d, capsule(p, {84, 110}, {84, 146}, 9));
        d = unite(d, capsule(p, {116, 100}, {116, 126}, 8));
        return d;
    };
    iconShadow(c, blob);
    outlined(c, blob, vertical(hex(0xffffff), hex(0xc9ced4), 16, 150), hex(0x6b7480), 3);
    c.fill([](P p) { return ellipse(p, {62, 46}, {20, 11}); }, solid(hex(0xffffff, 0.85f)));
    c.fill([](P p) { return circle(p, {98, 40}, 5); }, solid(hex(0xffffff, 0.7f)));
}

void roller(Canvas& c) {
    const Shape drum = [](P p) { return roundedBox(p, {44, 26}, {32, 14}, 8); };
    // The arm leaves the drum's right end, drops, and comes back to end just inside the top of the
    // grip.
    const Shape arm = [](P p) {
        return unite(unite(capsule(p, {76, 26}, {86, 26}, 3), capsule(p, {86, 26}, {86, 48}, 3)), capsule(p, {86, 48}, {50, 54}, 3));
    };
    const Shape grip = [](P p) { return capsule(p, {50, 60}, {50, 86}, 8); };
    silhouette(c, [&](P p) { return unite(unite(drum(p), arm(p)), grip(p)); }, kInk, 2.5f);
    c.fill(arm, solid(hex(0xc9d2dc)));
    c.fill(grip, vertical(hex(0xff8c7c), hex(0xa8251b), 52, 94));
    // The drum is filled after the arm to cover the arm's first end.
    c.fill(drum, vertical(hex(0x9cf06a), hex(0x22781a), 12, 40));
    c.fill([](P p) { return roundedBox(p, {30, 20}, {10, 3}, 3); }, solid(hex(0xffffff, 0.6f)));
}

// One gun's outlines in pixels of the 384 by 160 picture. The barrel must hold two points, as gun
// reads both without checking; the stock may be empty.
struct GunLook {
    std::vector<P> body;    // the metal, as one outline
    std::vector<P> stock;   // wood or polymer behind the grip
    std::vector<P> barrel;  // a capsule from the first point to the second
    Colour stockTop, stockBottom;
    bool scope = false;
};

Shape shape(const std::vector<P>& points, float round) {
    // The points are copied into the lambda, so the shape does not depend on the caller's vector.
    // An empty list gives a huge distance, which unite ignores and which keeps polygon from
    // reading a first point that isn't there.
    return [points, round](P p) { return points.empty() ? 1e9f : polygon(p, points) - round; };
}

void gun(Canvas& c, const GunLook& g) {
    const Shape body = shape(g.body, 3);
    const Shape stock = shape(g.stock, 4);
    const Shape barrel = [b = g.barrel](P p) { return capsule(p, b[0], b[1], 7); };
    // The scope has one fixed place, x 140 to 260, with a mount reaching down to y = 66 to meet
    // the body. Without a scope the huge distance makes both the outline and the fill leave it
    // out.
    const Shape scope = [on = g.scope](P p) {
        return on ? unite(roundedBox(p, {200, 40}, {60, 12}, 12), roundedBox(p, {200, 58}, {10, 8}, 2)) : 1e9f;
    };
    silhouette(c, [&](P p) { return unite(unite(body(p), stock(p)), unite(barrel(p), scope(p))); }, kInk, 3);
    c.fill(barrel, vertical(hex(0xb8c2cd), hex(0x4a5563), 60, 80));
    c.fill(stock, vertical(g.stockTop, g.stockBottom, 60, 150));
    // The body follows the barrel and stock so that it covers their joints.
    c.fill(body, vertical(hex(0x6b7685), hex(0x2d3540), 50, 150));
    c.fill(scope, vertical(hex(0x4a5563), hex(0x171b22), 28, 66));
    // The strip is wider than the guns' bodies and is cut to whichever body is drawn.
    c.fill([&](P p) { return intersect(body(p), roundedBox(p, {200, 72}, {150, 3}, 2)); }, solid(hex(0xffffff, 0.35f)));
}

}  // namespace

void addShopArt(std::vector<SpriteArt>& out) {
    out.push_back({"paint_swatch", 160, 160, {}, {0.5f, 0.5f}, swatch});
    out.push_back({"icon_paint", 96, 96, {}, {0.5f, 0.5f}, roller});
    const Colour wood = hex(0xc98a4b), woodDark = hex(0x7a4a1e), black = hex(0x4a5160), blackDark = hex(0x171b22);
    // The position in this list becomes the number in the sprite's name, so reordering changes
    // which picture a name shows. Each barrel starts at the x of its body's front edge, 272 for
    // the pistol.
    const GunLook looks[] = {
        // pistol
        {{{120, 54}, {272, 54}, {272, 86}, {184, 86}, {176, 136}, {140, 136}, {146, 86}, {120, 86}},
         {{150, 92}, {180, 92}, {172, 130}, {146, 130}},
         {{272, 64}, {292, 64}},
         black, blackDark},
        // assault rifle
        {{{96, 60}, {270, 60}, {270, 86}, {214, 86}, {222, 132}, {198, 134}, {188, 86}, {156, 86}, {150, 116}, {128, 116},
          {130, 86}, {96, 86}},
         {{20, 66}, {100, 62}, {100, 88}, {30, 112}},
         {{270, 70}, {352, 70}},
         black, blackDark},
        // shotgun
        {{{130, 60}, {236, 60}, {236, 86}, {166, 86}, {160, 112}, {140, 112}, {142, 86}, {130, 86}},
         {{16, 70}, {134, 60}, {134, 88}, {40, 118}},
         {{236, 70}, {360, 70}},
         wood, woodDark},
        // sniper rifle
        {{{110, 62}, {262, 62}, {262, 86}, {168, 86}, {160, 118}, {140, 118}, {142, 86}, {110, 86}},
         {{14, 64}, {114, 62}, {114, 90}, {26, 120}},
         {{262, 72}, {368, 72}},
         wood, woodDark, true},
    };
    for (int i = 0; i < 4; ++i)
        out.push_back({"gun_" + std::to_string(i), 384, 160, {}, {0.5f, 0.5f}, [g = looks[i]](Canvas& c) { gun(c, g); }});
}

}  // namespace art
