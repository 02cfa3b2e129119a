// The prize wheel's rim, pointer and hub, the lottery's highlight frame,
// the nine-grid's box cover and the lottery's trailer prizes.
#include <cmath>
#include <vector>

#include "Lettering.h"
#include "SpriteArt.h"

namespace art {
namespace {

const Colour kGoldInk = hex(0x8f4f06);
const Colour kInk = hex(0x1f2933);
constexpr float kPi = 3.14159265f;

// A golden ring with lamps, drawn over the wheel's segments.
constexpr float kRimSize = 512;
void wheelRim(Canvas& c) {
    const P centre{kRimSize / 2, kRimSize / 2};
    // A stroke 36 wide about radius 232 covers 214 to 250, which leaves 6 pixels to the canvas
    // edge for the ink.
    const Shape ring = [=](P p) { return stroke(circle(p, centre, 232), 36); };
    iconShadow(c, ring);
    outlined(c, ring, radial(hex(0xffe27a), hex(0xf0a010), centre, 250), kGoldInk, 3);
    c.fill([=](P p) { return stroke(circle(p, centre, 218), 3); }, solid(hex(0xb86a08, 0.8f)));
    for (int lamp = 0; lamp < 16; ++lamp) {
        const float a = static_cast<float>(lamp) * kPi / 8;
        // Sine and negative cosine start at the top and go clockwise in steps of 22.5 degrees:
        // lamp 4 sits at the right. The radius is that of the ring's middle line.
        const P at = centre + P{std::sin(a), -std::cos(a)} * 232;
        const bool lit = lamp % 2 == 0;
        // The ink disc of 9 under the lamp of 7 leaves a dark ring 2 pixels wide.
        c.fill([=](P p) { return circle(p, at, 9); }, solid(kGoldInk));
        c.fill([=](P p) { return circle(p, at, 7); },
               radial(hex(0xffffff), lit ? hex(0xffe96b) : hex(0xff7a4a), at, 8));
    }
}

// Points down at the prize under it; its tip at the bottom centre.
void wheelPointer(Canvas& c) {
    const Shape body = [](P p) {
        // The rounding of 2 carries the tip to y 124 and the ink of 3 to about 127, just within
        // the 128 rows.
        return unite(circle(p, {48, 42}, 34), polygon(p, {{20, 60}, {76, 60}, {48, 122}}) - 2);
    };
    silhouette(c, body, hex(0x861b16), 3);
    c.fill(body, vertical(hex(0xff8c7c), hex(0xd92d20), 8, 122));
    c.fill([](P p) { return circle(p, {48, 42}, 14); }, radial(hex(0xfff3b0), hex(0xf5a50a), {44, 38}, 14));
    c.fill([](P p) { return ellipse(p, {36, 24}, {10, 6}); }, solid(hex(0xffffff, 0.55f)));
}

void wheelHub(Canvas& c) {
    const P centre{80, 80};
    const Shape cap = [=](P p) { return circle(p, centre, 70); };
    silhouette(c, cap, kGoldInk, 3);
    // The light centre is moved up and left of the hub's, which makes the flat disc look domed.
    c.fill(cap, radial(hex(0xfff0a0), hex(0xf0a010), centre + P{-16, -20}, 80));
    c.fill([=](P p) { return polygon(p, starPoints(centre, 40, 17, 0)) - 3; }, vertical(hex(0xff8c7c), hex(0xd92d20), 40, 120));
    c.fill([=](P p) { return ellipse(p, centre + P{-22, -34}, {22, 10}); }, solid(hex(0xffffff, 0.5f)));
}

// A glowing frame that sits over one lottery box.
void drawFrame(Canvas& c) {
    const Shape frame = [](P p) { return stroke(roundedBox(p, {110, 110}, {96, 96}, 28), 12); };
    // With no offset the shadow spreads evenly to all sides.
    c.shadow(frame, {0, 0}, 10, 0.6f);
    // Growing a stroke widens it both ways, so this leaves a 2-pixel dark edge inside and outside
    // the golden frame.
    c.fill([&](P p) { return frame(p) - 2; }, solid(hex(0xc25a00)));
    c.fill(frame, vertical(hex(0xfff3a0), hex(0xffa514), 10, 210));
}

// A closed nine-grid box: a wrapped present with a question mark.
void gridCover(Canvas& c) {
    const Shape tile = [](P p) { return roundedBox(p, {100, 102}, {88, 88}, 24); };
    silhouette(c, tile, hex(0x3b1d6e), 3);
    c.fill(tile, vertical(hex(0xb48cff), hex(0x6a3fd0), 14, 190));
    // Each stroke of a coordinate's distance from the middle is a straight band 26 wide; together
    // they make the crossed ribbon, and the tile trims its ends to the rounded outline.
    c.fill([&](P p) { return intersect(tile(p), unite(stroke(p.x - 100, 26), stroke(p.y - 102, 26))); },
           vertical(hex(0xffe066), hex(0xf0a010), 14, 190));
    c.fill([](P p) { return roundedBox(p, {100, 40}, {70, 10}, 10); }, solid(hex(0xffffff, 0.3f)));
    // Needs the font, so this painter throws when uiFace can't load it. The mark is centred on the
    // tile, whose middle is y 102, not on the canvas.
    const Shape mark = Lettering::uiFace().text("?", {100, 102}, 70, 2);
    // Boldness 2 plus 5 here grows the glyph by 7 pixels, still inside the 10 for which the font's
    // distance bitmaps hold real distances.
    c.fill([&](P p) { return mark(p) - 5; }, solid(hex(0x8f4f06)));
    c.fill(mark, solid(hex(0xffffff)));
}

// A trailer from the side with its load: the lottery's vehicle prizes.
struct Trailer {
    // These colour the load alone; bed, hitch and wheels look the same on each trailer.
    Colour top, bottom;
    int load;  // 0 cars, 1 a container, 2 a food stall
};

void trailer(Canvas& c, const Trailer& t) {
    const Shape bed = [](P p) { return roundedBox(p, {124, 112}, {112, 8}, 4); };
    const Shape hitch = [](P p) { return capsule(p, {8, 112}, {30, 112}, 4); };
    const std::vector<P> axles{{170, 130}, {212, 130}};
    // Reads the same axles as the tyres and rims below, so moving an axle moves the ink with it.
    const Shape wheels = [&](P p) { return unite(circle(p, axles[0], 18), circle(p, axles[1], 18)); };
    Shape load;
    // Picks the outline of the load, which the silhouette then takes in with the rest. A value
    // other than 0 or 1 gets the food stall, here and in the details further down.
    if (t.load == 0)
        load = [](P p) {
            // A car is described about its own origin, so two offsets place it twice, 96 pixels
            // apart.
            const Shape car = [&](P q) {
                return unite(roundedBox(q, {0, 0}, {40, 12}, 8), roundedBox(q, {-4, -16}, {22, 10}, 8));
            };
            return unite(car(p - P{80, 88}), car(p - P{176, 88}));
        };
    else if (t.load == 1)
        load = [](P p) { return roundedBox(p, {124, 66}, {104, 40}, 6); };
    else
        load = [](P p) { return unite(roundedBox(p, {124, 72}, {96, 34}, 8), roundedBox(p, {124, 28}, {108, 10}, 6)); };
    silhouette(c, [&](P p) { return unite(unite(bed(p), hitch(p)), unite(wheels(p), load(p))); }, kInk, 3);
    c.fill(hitch, solid(hex(0x3c4654)));
    c.fill(bed, solid(hex(0x3c4654)));
    c.fill(load, vertical(t.top, t.bottom, 20, 104));
    if (t.load == 0) {
        // The windows sit at y 72, the middle of the cabins (88 - 16); they have to follow if the
        // cars move.
        for (float x : {74.0f, 170.0f})
            c.fill([=](P p) { return roundedBox(p, {x, 72}, {14, 6}, 4); }, solid(hex(0xd0ecff)));
    } else if (t.load == 1) {
        // Nine ribs from x 44 to 204. Adding 4 to the load's distance shrinks it by 4 pixels, so
        // the ribs stop short of the container's edge.
        for (float x = 44; x <= 204; x += 20)
            c.fill([=](P p) { return intersect(load(p) + 4, stroke(p.x - x, 3)); }, solid(hex(0x000000, 0.15f)));
    } else {
        c.fill([](P p) { return roundedBox(p, {124, 74}, {60, 18}, 4); }, solid(hex(0xfff3b0)));
        // fmod repeats every 36 pixels and the stroke keeps 18 of them, x 9 to 27 of each period,
        // which stripes the awning; the box trims the stripes to its shape.
        c.fill([](P p) { return intersect(roundedBox(p, {124, 28}, {108, 10}, 6), stroke(std::fmod(p.x, 36.0f) - 18, 18)); },
               solid(hex(0xffffff, 0.8f)));
    }
    // Wheels come last so that they stand in front of the bed, whose lower edge at y 120 crosses
    // them.
    for (P at : axles) {
        c.fill([=](P p) { return circle(p, at, 18); }, solid(hex(0x2d3540)));
        c.fill([=](P p) { return circle(p, at, 9); }, vertical(hex(0xf2f5f8), hex(0x9aa6b4), at.y - 9, at.y + 9));
    }
}

}  // namespace

void addRewardsDrawArt(std::vector<SpriteArt>& out) {
    // The size comes from the constant the painter takes its centre from, so the two can't drift
    // apart.
    out.push_back({"wheel_rim", static_cast<int>(kRimSize), static_cast<int>(kRimSize), {}, {0.5f, 0.5f}, wheelRim});
    // The pair 0.5, 0 differs from the other entries' middle and matches the tip at the bottom
    // centre.
    out.push_back({"wheel_pointer", 96, 128, {}, {0.5f, 0.0f}, wheelPointer});
    out.push_back({"wheel_hub", 160, 160, {}, {0.5f, 0.5f}, wheelHub});
    out.push_back({"draw_frame", 220, 220, {}, {0.5f, 0.5f}, drawFrame});
    out.push_back({"grid_cover", 200, 200, {}, {0.5f, 0.5f}, gridCover});
    const Trailer trailers[] = {
        {hex(0x7fd8ff), hex(0x2f8fe8), 0},
        {hex(0x9cf06a), hex(0x35b025), 1},
        {hex(0xffb0a0), hex(0xe0392b), 2},
    };
    // Matched to trailers by position, so both lists must keep the same order and length.
    const char* names[] = {"trailer_cars", "trailer_cargo", "trailer_food"};
    // Each painter takes its own copy of the trailer, since the array is gone by the time it runs.
    for (int i = 0; i < 3; ++i)
        out.push_back({names[i], 256, 160, {}, {0.5f, 0.5f}, [t = trailers[i]](Canvas& c) { trailer(c, t); }});
}

}  // namespace art
