/*
 * Builds the sign-in cards, coin heap, gift box and prize wheel pieces out of signed distances.
 * Each shape is a lambda giving a pixel's distance to its edge; unite, intersect and stroke
 * combine these, and the canvas fills them in call order, so later parts cover earlier ones.
 * Positions are absolute pixels with y running down, chosen for the size given in
 * addRewardsSignArt, so a changed size means moving the shapes too. That function only registers
 * painters; nothing is drawn until a caller runs an entry's paint on a canvas.
 */
#include "SpriteArt.h"

#include <cmath>

namespace art {
namespace {

constexpr float kPi = 3.14159265f;
const Colour kGoldInk = hex(0x8f4f06);
const Colour kRedInk = hex(0x861b16);

// A sign-in day: a cream card in a thin rim, sliced so one card serves the
// small days and the wide seventh day alike.
void dayTile(Canvas& c, Colour rimTop, Colour rimBottom, Colour faceTop, Colour faceBottom) {
    // The rim spans x 6 to 90 and y 6 to 86. Its corners end 22 pixels in, at 28, which keeps them
    // within the 40-pixel slicing borders, so stretching the middle leaves them round.
    const Shape rim = [](P p) { return roundedBox(p, {48, 46}, {42, 40}, 22); };
    const Shape face = [](P p) { return roundedBox(p, {48, 46}, {36, 34}, 17); };
    c.shadow(rim, {0, 4}, 8, 0.3f);
    outlined(c, rim, vertical(rimTop, rimBottom, 6, 86), hex(0x8a5a24), 2);
    c.fill(face, vertical(faceTop, faceBottom, 12, 80));
    c.fill([&](P p) { return intersect(stroke(rim(p) + 2.5f, 1.5f), p.y - 30); }, solid(hex(0xffffff, 0.5f)));
}

// The veil over a signed day: green-tinted glass over the card.
void dayDone(Canvas& c) {
    // The same numbers as dayTile's rim: change both together, or the veil no longer matches the
    // card's edge.
    const Shape rim = [](P p) { return roundedBox(p, {48, 46}, {42, 40}, 22); };
    c.fill(rim, solid(hex(0xe9f9e0, 0.82f)));
    // The band runs from 0.5 to 3.5 pixels inside the edge, so the green never spills past the
    // card.
    c.fill([&](P p) { return stroke(rim(p) + 2, 3); }, solid(hex(0x4caf50, 0.9f)));
}

// Face, star and gleam scale with r, while the outline and the star's rounding stay fixed in
// pixels. With r = 28 the face has radius 22.96 and the star's points reach 11.2 before rounding.
void coinAt(Canvas& c, P centre, float r) {
    const Shape rim = [=](P p) { return circle(p, centre, r); };
    outlined(c, rim, solid(hex(0xea930f)), kGoldInk, 2.5f);
    c.fill([=](P p) { return circle(p, centre, r * 0.82f); }, vertical(hex(0xffe67a), hex(0xffae26), centre.y - r, centre.y + r));
    c.fill([=](P p) { return polygon(p, starPoints(centre, r * 0.4f, r * 0.17f, 0)) - 1; }, solid(hex(0xf08c00)));
    c.fill([=](P p) { return ellipse(p, centre + P{-r * 0.3f, -r * 0.42f}, {r * 0.3f, r * 0.16f}); },
           solid(hex(0xffffff, 0.6f)));
}

// The seventh day's prize: a heap of coins.
void coinPile(Canvas& c) {
    // A rough outline of the whole heap, used only for one common shadow; coinAt casts none of its
    // own.
    const Shape heap = [](P p) { return unite(ellipse(p, {80, 118}, {66, 26}), circle(p, {80, 84}, 44)); };
    iconShadow(c, heap);
    // Painted from the bottom row up, so each higher coin overlaps those beneath it and the top
    // one lies over them all.
    for (P at : {P{40, 112}, P{120, 112}, P{80, 118}, P{58, 86}, P{102, 86}, P{80, 56}}) coinAt(c, at, 28);
}

// The gift pack: a large red box with a golden ribbon and bow.
void giftBox(Canvas& c) {
    const Shape body = [](P p) { return roundedBox(p, {128, 170}, {88, 66}, 14); };
    const Shape lid = [](P p) { return roundedBox(p, {128, 98}, {104, 26}, 14); };
    // Turning the point by -25 degrees about a loop's centre turns the loop itself by +25,
    // clockwise on screen. The left loop's inner end so lands near (128, 68), where the mirrored
    // right loop meets it.
    const Shape bow = [](P p) {
        return unite(ellipse(rotate(p - P{94, 52}, -25), {0, 0}, {38, 22}), ellipse(rotate(p - P{162, 52}, 25), {0, 0}, {38, 22}));
    };
    const Shape whole = [&](P p) { return unite(unite(body(p), lid(p)), bow(p)); };
    // One outline goes round all the parts first. The fills after it carry no ink, so no dark
    // lines appear where lid, body and bow overlap.
    silhouette(c, whole, kRedInk, 4);
    // The bow comes before the lid, which then hides the loops' lowest part below y = 72.
    c.fill(bow, vertical(hex(0xffe066), hex(0xf5a50a), 30, 76));
    c.fill([](P p) { return unite(ellipse(rotate(p - P{94, 52}, -25), {0, 0}, {18, 9}), ellipse(rotate(p - P{162, 52}, 25), {0, 0}, {18, 9})); },
           solid(hex(0xc9770a)));
    c.fill(body, vertical(hex(0xff7070), hex(0xcf2727), 104, 236));
    c.fill(lid, vertical(hex(0xff9090), hex(0xe83a3a), 72, 124));
    const Paint ribbon = vertical(hex(0xffe066), hex(0xf5a50a), 72, 236);
    // The strip is a little taller than the box, y 70 to 238, and the intersection trims it to the
    // lid and body.
    c.fill([&](P p) { return intersect(roundedBox(p, {128, 154}, {18, 84}, 2), unite(body(p), lid(p))); }, ribbon);
    // The knot goes on after the bow and ribbon to cover the place where they meet.
    c.fill([](P p) { return circle(p, {128, 64}, 16); }, solid(hex(0xf5a50a)));
    c.fill([](P p) { return roundedBox(p, {76, 88}, {30, 5}, 5); }, solid(hex(0xffffff, 0.5f)));
    c.fill([](P p) { return roundedBox(p, {68, 130}, {6, 22}, 6); }, solid(hex(0xffffff, 0.3f)));
}

// The wheel's golden rim with its lights; the slices sit inside it.
void wheelRim(Canvas& c) {
    const P centre{250, 250};
    // Negating the inner circle turns its inside into outside, so the intersection leaves a band
    // from radius 218 to 244.
    const Shape ring = [=](P p) { return intersect(circle(p, centre, 244), -circle(p, centre, 218)); };
    c.shadow([=](P p) { return circle(p, centre, 244); }, {0, 8}, 14, 0.35f);
    // The backing disc reaches 4 pixels under the ring, so no gap can show at the ring's inner
    // edge.
    c.fill([=](P p) { return circle(p, centre, 222); }, solid(hex(0x7a3f0a)));
    outlined(c, ring, vertical(hex(0xffe066), hex(0xe8901c), 6, 494), kGoldInk, 3);
    for (int i = 0; i < 16; ++i) {
        // Sixteen lights stand 22.5 degrees apart. Sine for x and minus cosine for y start at the
        // top and go clockwise: i = 4 gives (481, 250), the rightmost. Radius 231 is the middle of
        // the band between 218 and 244.
        const float a = static_cast<float>(i) * kPi / 8;
        const P at = centre + P{std::sin(a) * 231, -std::cos(a) * 231};
        c.fill([=](P p) { return circle(p, at, 8); }, radial(hex(0xffffff), hex(i % 2 ? 0xffd54f : 0xfff3b0), at, 8));
    }
}

void wheelHub(Canvas& c) {
    const P centre{55, 53};
    const Shape disc = [=](P p) { return circle(p, centre, 46); };
    iconShadow(c, disc);
    outlined(c, disc, vertical(hex(0xffe066), hex(0xe8901c), 8, 100), kGoldInk, 3);
    c.fill([=](P p) { return circle(p, centre, 34); }, vertical(hex(0xff8c7c), hex(0xd92b2b), 20, 88));
    c.fill([=](P p) { return polygon(p, starPoints(centre, 22, 10, 0)) - 1.5f; }, solid(hex(0xffe066)));
    c.fill([=](P p) { return ellipse(p, centre + P{-12, -20}, {14, 7}); }, solid(hex(0xffffff, 0.5f)));
}

// The pointer above the wheel: a red drop pointing down at the slice won.
void wheelPointer(Canvas& c) {
    const Shape drop = [](P p) {
        // The triangle's upper corners lie inside the circle, so only its sides and point show.
        // Subtracting 2 rounds the point and moves it down to about y = 106, still within the
        // 110-pixel height.
        return unite(circle(p, {45, 38}, 30), polygon(p, {{20, 52}, {70, 52}, {45, 104}}) - 2);
    };
    iconShadow(c, drop);
    outlined(c, drop, vertical(hex(0xff8c7c), hex(0xd92b2b), 8, 104), kRedInk, 3);
    c.fill([](P p) { return circle(p, {45, 38}, 12); }, solid(hex(0xffe066)));
    c.fill([](P p) { return ellipse(p, {36, 22}, {10, 5}); }, solid(hex(0xffffff, 0.55f)));
}

// The free spin's button: a small wheel of coloured slices under a pointer.
void iconWheel(Canvas& c) {
    const P centre{48, 52};
    const Shape disc = [=](P p) { return circle(p, centre, 38); };
    iconShadow(c, disc);
    outlined(c, disc, solid(hex(0xffc43d)), kGoldInk, 2.5f);
    // One tint for each of the eight wedges; the repeated blue sits at 1 and 6, so equal slices
    // never touch.
    const std::uint32_t tints[] = {0xff6f61, 0x4fc3f7, 0xffe066, 0x8bd35c, 0xba68c8, 0xff9f43, 0x4fc3f7, 0xfff3b0};
    for (int i = 0; i < 8; ++i) {
        const float from = static_cast<float>(i) * kPi / 4, to = from + kPi / 4;
        const Shape wedge = [=](P p) {
            const P q = p - centre;
            const P a{std::cos(from), std::sin(from)}, b{std::cos(to), std::sin(to)};
            // The two cross products are signed distances to the wedge's edges, since a and b have
            // unit length. Both are negative only between the two directions: for i = 0 they are
            // -q.y and (q.y - q.x) * 0.707, which is the slice from right to lower right. Radius
            // 32 leaves a 6-pixel golden rim.
            return intersect(circle(p, centre, 32), intersect(q.x * a.y - q.y * a.x, q.y * b.x - q.x * b.y));
        };
        c.fill(wedge, solid(hex(tints[i])));
    }
    c.fill([=](P p) { return circle(p, centre, 8); }, solid(hex(0xffe066)));
    c.fill([=](P p) { return stroke(circle(p, centre, 8), 2); }, solid(kGoldInk));
    const Shape tip = [](P p) { return polygon(p, {{38, 4}, {58, 4}, {48, 22}}) - 1.5f; };
    outlined(c, tip, solid(hex(0xe0392b)), kRedInk, 2);
}

}  // namespace

// The names become PNG file names and keys in sprites.json, so they must be unique in the whole
// catalogue. The three day tiles share one size and border because they are the same card in
// different states.
void addRewardsSignArt(std::vector<SpriteArt>& out) {
    out.push_back({"day_tile", 96, 96, {40, 40, 40, 40}, {0.5f, 0.5f}, [](Canvas& c) {
                       dayTile(c, hex(0xffd666), hex(0xf39a2c), hex(0xfffdf7), hex(0xffefd2));
                   }});
    out.push_back({"day_tile_big", 96, 96, {40, 40, 40, 40}, {0.5f, 0.5f}, [](Canvas& c) {
                       dayTile(c, hex(0xff9d7c), hex(0xe0392b), hex(0xfff6d8), hex(0xffd98a));
                   }});
    out.push_back({"day_tile_done", 96, 96, {40, 40, 40, 40}, {0.5f, 0.5f}, dayDone});
    out.push_back({"icon_coin_pile", 160, 160, {}, {0.5f, 0.5f}, coinPile});
    out.push_back({"gift_box", 256, 256, {}, {0.5f, 0.5f}, giftBox});
    out.push_back({"spin_rim", 500, 500, {}, {0.5f, 0.5f}, wheelRim});
    out.push_back({"spin_hub", 110, 110, {}, {0.5f, 0.5f}, wheelHub});
    out.push_back({"icon_wheel", 96, 96, {}, {0.5f, 0.5f}, iconWheel});
    out.push_back({"spin_pointer", 90, 110, {}, {0.5f, 0.5f}, wheelPointer});
}

}  // namespace art
