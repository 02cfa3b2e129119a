/*
 * Registers the parts that screens and dialogs are built from: buttons, panel, bars, ribbon,
 * toggles and backdrops. A tone holds the colours of one glossy look, so buttons that differ only
 * in colour share a single painter. Sprites with non-zero borders are cut along them and stretched
 * in between, so round corners and other fixed details have to end within the borders. The
 * coordinates in the painters and the sizes and borders in addPanelArt therefore have to change
 * together.
 */
#include "SpriteArt.h"

namespace art {
namespace {

const Tone kGreen{hex(0x8cec5c), hex(0x3dbd2a), hex(0x23841a)};
const Tone kOrange{hex(0xffd262), hex(0xff9322), hex(0xc75f0b)};
const Tone kBlue{hex(0x7fd8ff), hex(0x2f9bf0), hex(0x1b63b6)};
const Tone kRed{hex(0xff8c7c), hex(0xef4839), hex(0xaf2820)};
const Tone kGrey{hex(0xf0f2f5), hex(0xb3bbc5), hex(0x7b8490)};
const Tone kPurple{hex(0xc9a6ff), hex(0x8a5cf6), hex(0x5a33c2)};
const Tone kGold{hex(0xffe066), hex(0xffa02e), hex(0xb8560d)};

// 128 square, sliced 48 on every side: the corners, the lip and the gloss
// stay whole, the middle stretches.
SpriteArt button(const char* name, const Tone& tone) {
    // The body spans 6 to 122 across and 10 to 108 down with corners of 32, so the curves end at
    // 38 and 76, clear of the cuts at 48 and 80. The tone is captured by value because the painter
    // runs after this function has returned.
    return {name, 128, 128, {48, 48, 48, 48}, {0.5f, 0.5f},
            [tone](Canvas& c) { paintGlossy(c, {6, 10, 122, 108, 32}, tone); }};
}

void panel(Canvas& c) {
    const Shape rim = [](P p) { return roundedBox(p, {64, 60}, {54, 54}, 30); };
    // Inset by 8 with a radius 8 smaller, which keeps the golden rim equally wide round the
    // corners.
    const Shape inside = [](P p) { return roundedBox(p, {64, 60}, {46, 46}, 22); };
    c.shadow(rim, {0, 6}, 16, 0.35f);
    outlined(c, rim, vertical(hex(0xffd666), hex(0xf39a2c), 6, 114), hex(0x9a4e12), 2.5f);
    c.fill(inside, vertical(hex(0xfffdf7), hex(0xfff0d6), 14, 106));
    // A thin light line inside the rim's top edge catches the light.
    c.fill([&](P p) { return intersect(stroke(rim(p) + 3, 1.5f), p.y - 40); }, solid(hex(0xffffff, 0.55f)));
}

void closeButton(Canvas& c) {
    const P centre{44, 42};
    const Shape disc = [=](P p) { return circle(p, centre, 36); };
    iconShadow(c, disc);
    outlined(c, disc, solid(hex(0xffffff)), hex(0x8c1f18), 2.5f);
    c.fill([=](P p) { return circle(p, centre, 30); }, vertical(hex(0xff8c7c), hex(0xe0392b), 12, 72));
    c.fill([=](P p) { return ellipse(p, centre + P{0, -14}, {20, 10}); }, solid(hex(0xffffff, 0.35f)));
    const Shape cross = [=](P p) {
        // The cross is a plus in a frame turned by 45 degrees.
        const P q = rotate(p - centre, 45);
        return unite(capsule(q, {-15, 0}, {15, 0}, 5.5f), capsule(q, {0, -15}, {0, 15}, 5.5f));
    };
    // The same cross, moved down 1.5 and grown by 1, gives the white one a dark lower edge; it
    // must come first.
    c.fill([&](P p) { return cross(p - P{0, 1.5f}) - 1; }, solid(hex(0x8c1f18, 0.5f)));
    c.fill(cross, solid(hex(0xffffff)));
}

// The corners end at 34, inside this sprite's border of 44.
void levelButton(Canvas& c) { paintGlossy(c, {8, 8, 120, 112, 26}, kPurple); }

// Bars are pills 32 high, sliced so only their middle stretches.
void barTrack(Canvas& c) {
    const Shape pill = [](P p) { return roundedBox(p, {32, 16}, {31, 15}, 15); };
    c.fill(pill, vertical(hex(0x1c2840), hex(0x3b4f72), 1, 31));
    // Adding 1.5 moves the line inside the pill's edge, and 20 - p.y is negative below y 20, so
    // light falls on the lower edge alone and the track looks hollow.
    c.fill([&](P p) { return intersect(stroke(pill(p) + 1.5f, 1.5f), 20 - p.y); }, solid(hex(0xffffff, 0.25f)));
}

void barFill(Canvas& c) {
    // Two pixels smaller than barTrack's pill on every side, so the track shows round a fill laid
    // over it.
    const Shape pill = [](P p) { return roundedBox(p, {32, 16}, {29, 13}, 13); };
    outlined(c, pill, vertical(hex(0xc2f55f), hex(0x46c22a), 3, 29), hex(0x2a7d19), 2);
    c.fill([](P p) { return roundedBox(p, {32, 10}, {22, 4}, 4); }, solid(hex(0xffffff, 0.45f)));
}

void logoPlate(Canvas& c) {
    paintGlossy(c, {10, 10, 310, 108, 40}, kGold);
    c.fill([](P p) { return stroke(roundedBox(p, {160, 59}, {143, 42}, 34), 2); }, solid(hex(0xffffff, 0.45f)));
}

// A title ribbon: a glossy band over two notched tails, sliced so only the
// band's middle stretches.
void ribbon(Canvas& c) {
    const Tone tail{hex(0x4fb2f5), hex(0x1f74c9), hex(0x134c8c)};
    for (float side : {-1.0f, 1.0f}) {
        const float x = side < 0 ? 0 : 320;
        // Measures dx inwards from the tail's own end, so one list of points draws both: 26 is x
        // 26 on the left and 294 on the right.
        const auto at = [=](float dx, float y) { return P{x - side * dx, y}; };
        const Shape shape = [=](P p) { return polygon(p, {at(6, 44), at(70, 44), at(70, 108), at(6, 108), at(26, 76)}) - 2; };
        c.shadow(shape, {0, 4}, 8, 0.3f);
        outlined(c, shape, vertical(tail.light, tail.base, 44, 108), mix(tail.dark, hex(0x000000), 0.35f), 3);
        // The dark triangle under the band's lower edge reads as the fold where the tail turns
        // behind it.
        c.fill([=](P p) { return polygon(p, {at(50, 90), at(70, 90), at(70, 108)}); }, solid(tail.dark));
    }
    // Painted last, so the band hides the tails' inner ends from x 46 to 70 and from 250 to 274.
    paintGlossy(c, {46, 14, 274, 92, 12}, kBlue);
}

// The counter pill of the shared top bar: a dark glassy pill with a light
// edge, sliced so only its middle stretches.
void topbarPill(Canvas& c) {
    const Shape pill = [](P p) { return roundedBox(p, {64, 32}, {60, 26}, 26); };
    c.fill(pill, vertical(hex(0x0f1d36, 0.62f), hex(0x1d3557, 0.7f), 6, 58));
    // The line runs 1 pixel inside the edge. The pill's fill is translucent, so a dark silhouette
    // beneath it would show through.
    c.fill([&](P p) { return stroke(pill(p) + 1, 2.5f); }, solid(hex(0xffffff, 0.7f)));
    c.fill([](P p) { return roundedBox(p, {64, 16}, {44, 4}, 4); }, solid(hex(0xffffff, 0.18f)));
}

void toggle(Canvas& c, const Tone& tone, float knobX) {
    const Shape track = [](P p) { return roundedBox(p, {64, 36}, {56, 28}, 28); };
    c.shadow(track, {0, 3}, 8, 0.3f);
    // Runs from dark at the top to light below, the reverse of the knob's shading, so the track
    // looks sunken.
    outlined(c, track, vertical(tone.dark, tone.light, 10, 64), mix(tone.dark, hex(0x000000), 0.35f), 3);
    const Shape knob = [=](P p) { return circle(p, {knobX, 35}, 23); };
    c.shadow(knob, {0, 3}, 6, 0.35f);
    outlined(c, knob, vertical(hex(0xffffff), hex(0xdde4ec), 12, 58), hex(0x5b6573), 2);
    c.fill([=](P p) { return ellipse(p, {knobX, 25}, {12, 6}); }, solid(hex(0xffffff, 0.8f)));
}

// A soft dark veil over the screen behind a dialog, darker at the edges.
void dim(Canvas& c) { c.fill([](P) { return -1.0f; }, radial(hex(0x0a0f1e, 0.5f), hex(0x0a0f1e, 0.72f), {32, 32}, 45)); }

void menuBackground(Canvas& c) {
    // A constant distance of -1 puts each pixel inside the shape, which fills the canvas to its
    // edges.
    c.fill([](P) { return -1.0f; }, [](P p) {
        const float t = p.y / 256;
        // The two gradients share their middle colour at 0.6, about y 154, so no line shows where
        // they meet.
        return t < 0.6f ? mix(hex(0x4fc3ff), hex(0xa6e6ff), t / 0.6f) : mix(hex(0xa6e6ff), hex(0xe4fbff), (t - 0.6f) / 0.4f);
    });
}

}  // namespace

void addPanelArt(std::vector<SpriteArt>& out) {
    out.push_back({"white", 8, 8, {}, {0.5f, 0.5f}, [](Canvas& c) { c.fill([](P) { return -1.0f; }, solid(hex(0xffffff))); }});
    out.push_back({"panel", 128, 128, {48, 48, 48, 48}, {0.5f, 0.5f}, panel});
    out.push_back(button("btn_green", kGreen));
    out.push_back(button("btn_orange", kOrange));
    out.push_back(button("btn_blue", kBlue));
    out.push_back(button("btn_red", kRed));
    out.push_back(button("btn_grey", kGrey));
    out.push_back(button("btn_purple", kPurple));
    // The borders of 96 contain the tails, which reach in to 70, and leave 128 pixels of band to
    // stretch.
    out.push_back({"ribbon", 320, 120, {96, 0, 96, 0}, {0.5f, 0.5f}, ribbon});
    out.push_back({"topbar_pill", 128, 64, {32, 30, 32, 30}, {0.5f, 0.5f}, topbarPill});
    // The knob positions 91 and 37 lie 27 either side of the track's middle at 64, so the two
    // states mirror each other.
    out.push_back({"toggle_on", 128, 72, {}, {0.5f, 0.5f}, [](Canvas& c) { toggle(c, kGreen, 91); }});
    out.push_back({"toggle_off", 128, 72, {}, {0.5f, 0.5f}, [](Canvas& c) { toggle(c, kGrey, 37); }});
    out.push_back({"dim", 64, 64, {}, {0.5f, 0.5f}, dim});
    out.push_back({"btn_close", 88, 88, {}, {0.5f, 0.5f}, closeButton});
    out.push_back({"btn_level", 128, 128, {44, 44, 44, 44}, {0.5f, 0.5f}, levelButton});
    // Borders of 15 above and below leave two rows of the 32 between them, so the round ends are
    // kept whole.
    out.push_back({"bar_track", 64, 32, {16, 15, 16, 15}, {0.5f, 0.5f}, barTrack});
    out.push_back({"bar_fill", 64, 32, {16, 15, 16, 15}, {0.5f, 0.5f}, barFill});
    out.push_back({"logo_plate", 320, 128, {64, 56, 64, 56}, {0.5f, 0.5f}, logoPlate});
    // The colour depends on y alone, so a narrow strip is enough to stretch across a screen.
    out.push_back({"bg_menu", 16, 256, {}, {0.5f, 0.5f}, menuBackground});
}

}  // namespace art
