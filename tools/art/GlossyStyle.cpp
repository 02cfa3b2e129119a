/*
 * Gives buttons, badges and icons one common look, built from back to front: a soft shadow, a dark
 * outline, then the coloured faces. The outline is the same shape grown outwards and painted
 * first, so only its rim shows once the colour covers the middle.
 */
#include "SpriteArt.h"

#include <algorithm>

namespace art {

void paintGlossy(Canvas& c, const GlossyBody& b, const Tone& tone) {
    const P centre{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    const P half{(b.right - b.left) / 2, (b.bottom - b.top) / 2};
    const Shape face = [=](P p) { return roundedBox(p, centre, half, b.radius); };
    // The same box moved down by b.lip; the face painted over it leaves a dark strip along the
    // bottom, like the side of a raised button.
    const Shape lip = [=](P p) { return roundedBox(p, centre + P{0, b.lip}, half, b.radius); };
    const Shape whole = [=](P p) { return unite(face(p), lip(p)); };
    c.shadow(whole, {0, 4}, 10, 0.35f);
    c.fill([&](P p) { return whole(p) - b.outline; }, solid(mix(tone.dark, hex(0x000000), 0.35f)));
    c.fill(lip, solid(tone.dark));
    c.fill(face, vertical(tone.light, tone.base, b.top, b.bottom));
    // The gloss: a pale band over the upper half of the face, fading downwards.
    const float inset = b.radius * 0.45f + 4;
    // For a face from y 6 to 122 the gloss ends at about 61.7. It starts 5 px below the top, at
    // 11, so its half height is about 25.3.
    const float glossBottom = b.top + (b.bottom - b.top) * 0.48f;
    const P glossHalf{half.x - inset, (glossBottom - b.top - 5) / 2};
    const P glossCentre{centre.x, b.top + 5 + glossHalf.y};
    // The corner radius is capped at the half height so that it still fits a low band.
    c.fill([=](P p) { return roundedBox(p, glossCentre, glossHalf, std::min(glossHalf.y, b.radius * 0.7f)); },
           vertical(hex(0xffffff, 0.6f), hex(0xffffff, 0.12f), glossCentre.y - glossHalf.y, glossCentre.y + glossHalf.y));
}

void iconShadow(Canvas& c, const Shape& shape) { c.shadow(shape, {0, 3}, 7, 0.3f); }

// Inks the union of all parts at once, before they are painted, so the outline runs round the
// whole and not between the parts.
void silhouette(Canvas& c, const Shape& whole, Colour ink, float width) {
    iconShadow(c, whole);
    c.fill([&](P p) { return whole(p) - width; }, solid(ink));
}

void outlined(Canvas& c, const Shape& shape, const Paint& paint, Colour ink, float width) {
    // The ink also lies under the shape, so a translucent paint would let it show through.
    c.fill([&](P p) { return shape(p) - width; }, solid(ink));
    c.fill(shape, paint);
}

}  // namespace art
