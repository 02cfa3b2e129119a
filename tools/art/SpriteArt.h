#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ArtCanvas.h"

namespace art {

// One picture of the game's art: its size, how it slices (left, bottom,
// right, top border in pixels; all zero: not sliced), its pivot, and how it
// is painted.
struct SpriteArt {
    std::string name;
    int width = 0, height = 0;
    std::array<int, 4> border{};
    std::array<float, 2> pivot{0.5f, 0.5f};
    std::function<void(Canvas&)> paint;
};

void addPanelArt(std::vector<SpriteArt>& out);  // panels, buttons, bars, plates, backgrounds
void addIconArt(std::vector<SpriteArt>& out);   // icons and game pieces
void addMenuIconArt(std::vector<SpriteArt>& out);  // the marks on the menus' buttons
void addBadgeArt(std::vector<SpriteArt>& out);     // age-rating badges
void addVehicleArt(std::vector<SpriteArt>& out);   // the car shop's trucks
void addLuckyBagArt(std::vector<SpriteArt>& out);  // the lucky bags' presentations
void addShopArt(std::vector<SpriteArt>& out);      // the paint and gun shops' pictures
void addRewardsSignArt(std::vector<SpriteArt>& out);  // sign-in days, gift pack, free-spin wheel
void addRewardsDrawArt(std::vector<SpriteArt>& out);  // wheel, lottery and nine-grid pieces
void addDrivingArt(std::vector<SpriteArt>& out);   // steering wheels and arrows of the level screen
void addVideoAdArt(std::vector<SpriteArt>& out);   // the frames of the native ad's sample video

// A colour family of the glossy style: top of the face, its base, and the
// lip and outline below it.
struct Tone {
    Colour light, base, dark;
};

// The shared look of buttons and plates: a soft shadow, a darker lip under
// the face, a top-lit face with a glossy band, and a dark outline. The face
// spans [top, bottom] × [left, right] with the given corner radius.
struct GlossyBody {
    float left, top, right, bottom, radius;
    float lip = 6;
    float outline = 3;
};
void paintGlossy(Canvas& c, const GlossyBody& body, const Tone& tone);

// The drop shadow every icon stands on.
void iconShadow(Canvas& c, const Shape& shape);
// An icon made of several parts: the shadow and the outline of them all,
// to be painted over part by part.
void silhouette(Canvas& c, const Shape& whole, Colour ink, float width = 2.5f);
// A shape filled with a top-to-bottom gradient and outlined.
void outlined(Canvas& c, const Shape& shape, const Paint& paint, Colour ink, float width);

}  // namespace art
