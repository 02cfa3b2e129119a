// Age-rating badges for the health advice: a coloured glossy square with
// the age in large figures and the words of the rating under them.
#include <string>

#include "Lettering.h"
#include "SpriteArt.h"

namespace art {
namespace {

struct Rating {
    int age;
    Tone tone;
};

void ageBadge(Canvas& c, const Rating& r) {
    paintGlossy(c, {8, 6, 120, 122, 18}, r.tone);
    const Colour ink = mix(r.tone.dark, hex(0x000000), 0.4f);
    const Lettering& face = Lettering::uiFace();
    const Shape age = face.text(std::to_string(r.age) + "+", {64, 54}, 44, 1.5f);
    c.fill([&](P p) { return age(p + P{0, -3}) - 3.5f; }, solid(ink));
    c.fill(age, vertical(hex(0xffffff), hex(0xeef3f8), 32, 76));
    c.fill([](P p) { return roundedBox(p, {64, 100}, {44, 12}, 10); }, solid(hex(0x000000, 0.22f)));
    c.fill(face.text("适龄提示", {64, 100}, 13, 0.3f), solid(hex(0xffffff)));
}

}  // namespace

void addBadgeArt(std::vector<SpriteArt>& out) {
    const Rating ratings[] = {{8, {hex(0x8cec5c), hex(0x3dbd2a), hex(0x23841a)}},
                              {12, {hex(0x7fd8ff), hex(0x2f9bf0), hex(0x1b63b6)}},
                              {16, {hex(0xffd262), hex(0xff9322), hex(0xc75f0b)}},
                              {18, {hex(0xff8c7c), hex(0xef4839), hex(0xaf2820)}}};
    for (const Rating& r : ratings)
        out.push_back({"age_" + std::to_string(r.age), 128, 136, {}, {0.5f, 0.5f}, [r](Canvas& c) { ageBadge(c, r); }});
}

}  // namespace art
