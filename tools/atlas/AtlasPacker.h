#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace atlas {

// A source picture: RGBA rows from the top, with its slicing border (left,
// bottom, right, top) and pivot.
struct Picture {
    std::string name;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::array<int, 4> border{};
    std::array<float, 2> pivot{0.5f, 0.5f};
    // On the first page, apart from the others: what the first screen draws,
    // so that a page that small is all it waits for.
    bool firstPage = false;
};

struct Placement {
    std::string name;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

struct Page {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

struct Atlas {
    std::vector<Page> pages;
    std::vector<Placement> placements;  // in the order of the pictures given
    std::string error;                  // set when a picture cannot be placed at all
};

// Pages never exceed this, so every WebGL 1 device can hold them.
inline constexpr int kMaxPageSize = 2048;
// Empty space round each picture, filled by repeating its edge pixels, so
// filtering at its edges never reaches a neighbour.
inline constexpr int kPadding = 2;

// Packs the pictures (with stb_rect_pack) on as few pages as it can, each
// packed on the smallest power-of-two size that holds what it gets and then
// cut to the pixels it uses (sides rounded up to a multiple of 4: WebGL 1
// takes a texture of any size that, like the renderer's, has no mipmaps and
// clamps at its edges); those marked firstPage go first, on pages of their
// own. The same pictures always give the same atlas.
Atlas pack(const std::vector<Picture>& pictures);

}  // namespace atlas
