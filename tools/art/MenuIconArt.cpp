// The icons of the menus' buttons: white marks outlined in navy that sit on
// the glossy buttons, and a few coloured ones that stand on their own.
#include <cmath>

#include "SpriteArt.h"

namespace art {
namespace {

const Colour kNavyInk = hex(0x1d3557);
const Colour kRedInk = hex(0x861b16);
const Colour kGoldInk = hex(0x8f4f06);
// The gradient is fixed to the canvas, not to the mark: a mark that covers only the middle rows
// shows only the middle tones.
const Paint kWhiteFace = vertical(hex(0xffffff), hex(0xd5e2f0), 12, 84);

// The shadow goes first so that the face and its ink cover it. Callers pass parts already united,
// which gives them one common outline.
void whiteMark(Canvas& c, const Shape& s) {
    iconShadow(c, s);
    outlined(c, s, kWhiteFace, kNavyInk, 3);
}

Shape gearShape(P centre, float body, float hole) {
    // Captures by value, because the shape is used after gearShape has returned and its parameters
    // are gone.
    return [=](P p) {
        const P q = p - centre;
        float d = circle(q, {0, 0}, body);
        // Turns the point instead of the tooth, so one tooth above the disc serves for eight, 45
        // degrees apart. With body 25 the tooth spans radii 19 to 37: 6 pixels sunk into the disc
        // to leave no gap, 12 standing out.
        for (int k = 0; k < 8; ++k) d = unite(d, roundedBox(rotate(q, -45.0f * static_cast<float>(k)), {0, -body - 3}, {7, 9}, 3));
        // A negated circle is everything outside it, so the intersection cuts the hole.
        return intersect(d, -circle(q, {0, 0}, hole));
    };
}

void settings(Canvas& c) {
    whiteMark(c, gearShape({48, 47}, 25, 10));
    // The groove at radius 17 runs midway between the hole at 10 and the disc's edge at 25.
    c.fill([](P p) { return stroke(circle(p, {48, 47}, 17), 3); }, solid(hex(0x9fb4cc)));
}

// Shared by both sound icons, so the loudspeaker stays the same when the player switches between
// them.
float speaker(P p) {
    return unite(roundedBox(p, {27, 48}, {9, 11}, 3), polygon(p, {{30, 38}, {52, 20}, {52, 76}, {30, 58}}) - 1.5f);
}

void soundOn(Canvas& c) {
    const Shape waves = [](P p) {
        // The angles are a start and a sweep in degrees: -45 with 90 ends at 45, so both waves
        // open evenly about the direction to the right.
        return unite(arc(p, {50, 48}, 15, -45, 90, 6), arc(p, {50, 48}, 28, -50, 100, 6));
    };
    whiteMark(c, [&](P p) { return unite(speaker(p), waves(p)); });
}

void soundOff(Canvas& c) {
    // The loudspeaker is finished before the cross is drawn, so the cross's red ink lies over it
    // as a separate mark.
    whiteMark(c, speaker);
    const Shape cross = [](P p) {
        // In the turned frame the cross is a plain plus, two capsules along the axes; the 45
        // degrees make it an X.
        const P q = rotate(p - P{70, 48}, 45);
        return unite(capsule(q, {-11, 0}, {11, 0}, 4.5f), capsule(q, {0, -11}, {0, 11}, 4.5f));
    };
    outlined(c, cross, vertical(hex(0xff8c7c), hex(0xe0392b), 36, 60), kRedInk, 2.5f);
}

float note(P p) {
    // The second note is the first moved 36 right and 8 up, in heads and stems alike. Keep that
    // offset when moving either, or the beam no longer meets both stems.
    const float heads = unite(ellipse(rotate(p - P{31, 70}, -20), {0, 0}, {11, 8}),
                              ellipse(rotate(p - P{67, 62}, -20), {0, 0}, {11, 8}));
    // Each stem stands 9 right of its head's centre, inside the head's half width of 11, so the
    // two join without a gap.
    const float stems = unite(capsule(p, {40, 68}, {40, 26}, 3.5f), capsule(p, {76, 60}, {76, 18}, 3.5f));
    const float beam = polygon(p, {{37, 22}, {79, 12}, {79, 26}, {37, 36}}) - 1;
    return unite(heads, unite(stems, beam));
}

void musicOn(Canvas& c) { whiteMark(c, note); }

void home(Canvas& c) {
    // Subtracting 3 grows the triangle by 3 pixels and rounds its corners. The roof reaches below
    // y 46 while the walls start at 40, so the union has no seam.
    const Shape roof = [](P p) { return polygon(p, {{48, 14}, {84, 46}, {12, 46}}) - 3; };
    const Shape walls = [](P p) { return roundedBox(p, {48, 62}, {26, 22}, 4); };
    whiteMark(c, [&](P p) { return unite(roof(p), walls(p)); });
    // The door ends at y 84, level with the bottom of the walls.
    c.fill([](P p) { return roundedBox(p, {48, 72}, {8, 12}, 3); }, vertical(hex(0xffb34d), hex(0xf07d14), 60, 84));
}

void pause(Canvas& c) {
    whiteMark(c, [](P p) { return unite(roundedBox(p, {34, 48}, {9, 28}, 4), roundedBox(p, {62, 48}, {9, 28}, 4)); });
}

float playMark(P p, P centre, float size) {
    // Measures against a triangle of unit size, then multiplies the result by size to get back to
    // pixels. Without that last step the ink widths and growths applied by callers would change
    // with the size. The rounding scales too: 0.12 is about 3 pixels at size 26.
    const P q = (p - centre) * (1 / size);
    return (polygon(q, {{-0.55f, -1}, {1, 0}, {-0.55f, 1}}) - 0.12f) * size;
}

void play(Canvas& c) { whiteMark(c, [](P p) { return playMark(p, {48, 48}, 26); }); }

void video(Canvas& c) {
    const Shape badge = [](P p) { return roundedBox(p, {48, 48}, {38, 30}, 13); };
    iconShadow(c, badge);
    outlined(c, badge, vertical(hex(0xc9a6ff), hex(0x7d4cf0), 18, 78), hex(0x3f1f99), 3);
    c.fill([](P p) { return roundedBox(p, {48, 31}, {28, 8}, 8); }, solid(hex(0xffffff, 0.35f)));
    // The same triangle grown by 2.5 pixels and painted first leaves a dark edge round the white
    // one.
    c.fill([](P p) { return playMark(p, {50, 49}, 16) - 2.5f; }, solid(hex(0x3f1f99, 0.6f)));
    c.fill([](P p) { return playMark(p, {50, 49}, 16); }, solid(hex(0xffffff)));
}

void restart(Canvas& c) {
    constexpr float kRadius = 25, kEnd = 250;
    const P centre{48, 50};
    // The arrowhead is built at the point of the circle that lies at kEnd degrees.
    const P end = centre + rotate({kRadius, 0}, kEnd);
    // along is the tangent there, the way the arc runs, and out points away from the centre; the
    // head's corners are given in these two directions, so it follows when kEnd changes.
    const P along = rotate({0, 1}, kEnd), out = rotate({1, 0}, kEnd);
    const std::vector<P> head{end + along * 15, end + out * 13 - along * 3, end - out * 13 - along * 3};
    // The sweep counts from -40, so 250 + 40 - 8 stops the arc at 242 degrees. Those 8 degrees are
    // about 3.5 pixels at radius 25: the thick stroke ends inside the head's base instead of
    // showing beside its tip.
    whiteMark(c, [&](P p) { return unite(arc(p, centre, kRadius, -40, kEnd + 40 - 8, 10), polygon(p, head) - 2); });
}

void next(Canvas& c) {
    // The outline is symmetric about y 48; move points in pairs to keep the arrow straight.
    whiteMark(c, [](P p) { return polygon(p, {{16, 38}, {46, 38}, {46, 20}, {80, 48}, {46, 76}, {46, 58}, {16, 58}}) - 3; });
}

void shop(Canvas& c) {
    const Shape basket = [](P p) { return polygon(p, {{24, 26}, {84, 26}, {76, 60}, {32, 60}}) - 3; };
    const Shape handle = [](P p) { return unite(capsule(p, {8, 18}, {22, 18}, 4), capsule(p, {22, 18}, {32, 64}, 4)); };
    const Shape rail = [](P p) { return capsule(p, {32, 68}, {78, 68}, 4); };
    const Shape wheels = [](P p) { return unite(circle(p, {38, 80}, 7), circle(p, {72, 80}, 7)); };
    // One silhouette for the whole cart keeps ink off the joins; the parts are then filled without
    // outlines.
    silhouette(c, [&](P p) { return unite(unite(basket(p), handle(p)), unite(rail(p), wheels(p))); }, kNavyInk, 3);
    c.fill(handle, solid(hex(0xdfe7f0)));
    c.fill(rail, solid(hex(0xdfe7f0)));
    // Filled after the handle, so the basket covers the stretch of the bar that runs behind it.
    c.fill(basket, vertical(hex(0xffd262), hex(0xff8a1c), 24, 62));
    for (float x : {44.0f, 56.0f, 68.0f}) c.fill([=](P p) { return capsule(p, {x, 32}, {x - 2, 54}, 1.8f); }, solid(hex(0xc75f0b)));
    c.fill(wheels, solid(hex(0x2d3540)));
}

void flag(Canvas& c) {
    const Shape pole = [](P p) { return unite(capsule(p, {24, 16}, {24, 86}, 4), circle(p, {24, 13}, 6)); };
    const Shape cloth = [](P p) {
        // One full wave, 3 pixels high, across the cloth's 52 pixels from x 28 to 80.
        const float wave = 3 * std::sin((p.x - 28) / 52 * 6.2832f);
        // Bending the sample point rather than the box makes the whole cloth ripple, top and
        // bottom edge together.
        return roundedBox({p.x, p.y + wave}, {54, 35}, {26, 18}, 3);
    };
    silhouette(c, [&](P p) { return unite(pole(p), cloth(p)); }, kNavyInk, 3);
    c.fill(pole, vertical(hex(0xf2f5f8), hex(0x9aa6b4), 10, 86));
    c.fill([](P p) { return circle(p, {24, 13}, 6); }, solid(hex(0xffc933)));
    c.fill(cloth, [](P p) {
        // Must stay the same formula as in cloth, or the squares would drift from the waving
        // edges.
        const float wave = 3 * std::sin((p.x - 28) / 52 * 6.2832f);
        // Column plus row gives the chequer: six columns of 8.7 and four rows of 9 fill the cloth.
        // At (40, 30) the wave is about 3, so column 1 and row 1 add up to 2, a white square.
        const int cell = static_cast<int>(std::floor((p.x - 28) / 8.7f)) + static_cast<int>(std::floor((p.y + wave - 17) / 9));
        // Tests for non-zero rather than for 1, since an odd negative sum leaves -1 at the pixels
        // just left of x 28.
        return cell % 2 ? hex(0x1f2933) : hex(0xffffff);
    });
}

void privacy(Canvas& c) {
    const Shape shield = [](P p) { return polygon(p, {{48, 12}, {80, 22}, {77, 50}, {48, 84}, {19, 50}, {16, 22}}) - 3; };
    iconShadow(c, shield);
    outlined(c, shield, vertical(hex(0x7fd8ff), hex(0x1f7fe0), 12, 84), hex(0x0f3f80), 3);
    c.fill([](P p) { return intersect(polygon(p, {{48, 18}, {74, 26}, {48, 26}}), -1.0f); }, solid(hex(0xffffff, 0.3f)));
    // Both strokes share the point (44, 59), so their round ends form the corner.
    const Shape tick = [](P p) { return unite(capsule(p, {33, 48}, {44, 59}, 5.5f), capsule(p, {44, 59}, {64, 35}, 5.5f)); };
    outlined(c, tick, solid(hex(0xffffff)), hex(0x0f3f80), 2.5f);
}

void exitDoor(Canvas& c) {
    const Shape door = [](P p) { return roundedBox(p, {36, 48}, {21, 33}, 4); };
    const Shape arrow = [](P p) {
        return unite(capsule(p, {48, 48}, {70, 48}, 6), polygon(p, {{66, 32}, {88, 48}, {66, 64}}) - 2);
    };
    // One shadow for door and arrow together; separate ones would let the arrow cast its own onto
    // the door.
    iconShadow(c, [&](P p) { return unite(door(p), arrow(p)); });
    outlined(c, door, vertical(hex(0xd99a5b), hex(0x9c5a26), 14, 82), hex(0x4e2a0e), 3);
    c.fill([](P p) { return roundedBox(p, {36, 48}, {14, 26}, 2); }, vertical(hex(0xb8743a), hex(0x7f4519), 22, 74));
    c.fill([](P p) { return circle(p, {44, 50}, 3); }, solid(hex(0xffd45c)));
    // Drawn last because the arrow starts at x 48, well inside the door, which reaches 57.
    outlined(c, arrow, kWhiteFace, kNavyInk, 3);
}

void more(Canvas& c) {
    const Colour tones[4][2] = {{hex(0xffd262), hex(0xff8a1c)}, {hex(0x8cec5c), hex(0x35b025)},
                                {hex(0x7fd8ff), hex(0x2f8fe8)}, {hex(0xc9a6ff), hex(0x7d4cf0)}};
    const P centres[4] = {{30, 30}, {66, 30}, {30, 66}, {66, 66}};
    // A single large tile casts the shadow for the four small ones, so none falls on a neighbour.
    iconShadow(c, [&](P p) { return roundedBox(p, {48, 48}, {34, 34}, 8); });
    for (int i = 0; i < 4; ++i) {
        const P at = centres[i];
        // The gradient is tied to the tile's own centre, so the upper and lower rows get the full
        // range of tones.
        outlined(c, [=](P p) { return roundedBox(p, at, {14, 14}, 6); }, vertical(tones[i][0], tones[i][1], at.y - 14, at.y + 14),
                 kNavyInk, 3);
        c.fill([=](P p) { return roundedBox(p, at + P{0, -7}, {9, 3}, 3); }, solid(hex(0xffffff, 0.5f)));
    }
}

void sidebar(Canvas& c) {
    const Shape card = [](P p) { return roundedBox(p, {48, 48}, {32, 36}, 8); };
    whiteMark(c, card);
    // p.x - 34 is negative to the left of x 34, so the intersection keeps a strip that still
    // follows the card's rounded corners.
    c.fill([&](P p) { return intersect(card(p), p.x - 34); }, vertical(hex(0x7fd8ff), hex(0x2f8fe8), 12, 84));
    for (float y : {28.0f, 44.0f, 60.0f}) c.fill([=](P p) { return roundedBox(p, {26, y}, {5, 5}, 2); }, solid(hex(0xffffff)));
    for (float y : {30.0f, 44.0f, 58.0f}) c.fill([=](P p) { return capsule(p, {44, y}, {68, y}, 3); }, solid(hex(0xb7c6d8)));
}

void clock(Canvas& c) {
    const P centre{48, 48};
    const Shape face = [=](P p) { return circle(p, centre, 36); };
    iconShadow(c, face);
    outlined(c, face, vertical(hex(0x7fd8ff), hex(0x2f8fe8), 12, 84), kNavyInk, 3);
    c.fill([=](P p) { return circle(p, centre, 28); }, vertical(hex(0xffffff), hex(0xe3ecf5), 20, 76));
    // Steps by three hours, leaving marks at 12, 3, 6 and 9; the point is turned back by 30
    // degrees an hour and tested against one mark at the top.
    for (int k = 0; k < 12; k += 3)
        c.fill([=](P p) { return capsule(rotate(p - centre, -30.0f * static_cast<float>(k)), {0, -24}, {0, -20}, 2); }, solid(kNavyInk));
    c.fill([=](P p) { return unite(capsule(p, centre, centre + P{0, -19}, 3), capsule(p, centre, centre + P{13, 6}, 3)); },
           solid(kNavyInk));
    c.fill([=](P p) { return circle(p, centre, 4.5f); }, solid(hex(0xe0392b)));
}

void trophy(Canvas& c) {
    const Shape bowl = [](P p) { return polygon(p, {{22, 14}, {74, 14}, {70, 40}, {56, 56}, {40, 56}, {26, 40}}) - 2; };
    const Shape handles = [](P p) {
        // Half rings opening towards the cup: the sweep from 90 covers the left side, the one from
        // -90 the right. The limits at x 24 and 72 cut off what would reach further into the bowl.
        return unite(intersect(arc(p, {22, 30}, 11, 90, 180, 6), p.x - 24), intersect(arc(p, {74, 30}, 11, -90, 180, 6), 72 - p.x));
    };
    const Shape stem = [](P p) { return roundedBox(p, {48, 64}, {6, 9}, 2); };
    const Shape base = [](P p) { return roundedBox(p, {48, 79}, {21, 7}, 3); };
    const Shape whole = [&](P p) { return unite(unite(bowl(p), handles(p)), unite(stem(p), base(p))); };
    silhouette(c, whole, kGoldInk, 3);
    const Paint gold = vertical(hex(0xffe67a), hex(0xffa21c), 12, 86);
    c.fill(handles, gold);
    c.fill(stem, gold);
    c.fill(base, vertical(hex(0xc27a3a), hex(0x8a4a17), 72, 86));
    // The bowl comes after handles and stem so that it covers their inner ends.
    c.fill(bowl, gold);
    c.fill([](P p) { return polygon(p, starPoints({48, 33}, 12, 5, 0)) - 1; }, solid(hex(0xf08c00)));
    c.fill([](P p) { return ellipse(p, {32, 24}, {5, 8}); }, solid(hex(0xffffff, 0.5f)));
}

void plus(Canvas& c) {
    const P centre{32, 31};
    const Shape disc = [=](P p) { return circle(p, centre, 24); };
    iconShadow(c, disc);
    outlined(c, disc, vertical(hex(0x9cf06a), hex(0x2f9e22), 8, 56), hex(0x1c5f17), 3);
    c.fill([=](P p) { return ellipse(p, centre + P{0, -11}, {14, 7}); }, solid(hex(0xffffff, 0.4f)));
    // Two boxes with swapped half sizes, united before outlining so that no ink crosses the
    // middle.
    const Shape cross = [=](P p) { return unite(roundedBox(p, centre, {4.5f, 14}, 2.5f), roundedBox(p, centre, {14, 4.5f}, 2.5f)); };
    outlined(c, cross, solid(hex(0xffffff)), hex(0x1c5f17), 2);
}

void logout(Canvas& c) {
    // The arc starts at -55 and sweeps 290 degrees to 235, leaving a gap of 70 centred on straight
    // up, where the upright bar stands.
    whiteMark(c, [](P p) { return unite(arc(p, {48, 50}, 28, -55, 290, 10), capsule(p, {48, 14}, {48, 46}, 5)); });
}

}  // namespace

void addMenuIconArt(std::vector<SpriteArt>& out) {
    // The table holds plain function pointers, so a painter listed here can't be a lambda with
    // captures.
    const std::pair<const char*, void (*)(Canvas&)> icons[] = {
        {"icon_settings", settings}, {"icon_sound_on", soundOn}, {"icon_sound_off", soundOff}, {"icon_music_on", musicOn},
        {"icon_home", home},         {"icon_pause", pause},     {"icon_play", play},          {"icon_video", video},
        {"icon_restart", restart},   {"icon_next", next},       {"icon_shop", shop},          {"icon_flag", flag},
        {"icon_privacy", privacy},   {"icon_exit", exitDoor},   {"icon_more", more},          {"icon_sidebar", sidebar},
        {"icon_clock", clock},       {"icon_trophy", trophy},   {"icon_logout", logout},
    };
    for (const auto& [name, paint] : icons) out.push_back({name, 96, 96, {}, {0.5f, 0.5f}, paint});
    // Kept out of the table because its coordinates are made for a 64 square, while the loop gives
    // its icons 96.
    out.push_back({"icon_plus", 64, 64, {}, {0.5f, 0.5f}, plus});
}

}  // namespace art
