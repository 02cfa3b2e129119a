#include "AtlasPacker.h"

#include <algorithm>
#include <cstring>

namespace {

// stb_rect_pack sorts with qsort, which may order rectangles of the same
// size either way; a stable sort keeps the pictures' own order instead, so
// the atlas is the same on every machine.
void stableSort(void* base, std::size_t count, std::size_t size, int (*compare)(const void*, const void*)) {
    auto* bytes = static_cast<unsigned char*>(base);
    std::vector<unsigned char> held(size);
    for (std::size_t i = 1; i < count; ++i) {
        std::memcpy(held.data(), bytes + i * size, size);
        std::size_t j = i;
        for (; j > 0 && compare(bytes + (j - 1) * size, held.data()) > 0; --j)
            std::memcpy(bytes + j * size, bytes + (j - 1) * size, size);
        std::memcpy(bytes + j * size, held.data(), size);
    }
}

}  // namespace

#define STBRP_SORT stableSort
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace atlas {
namespace {

// Candidate page sizes, smallest area first.
std::vector<std::pair<int, int>> pageSizes() {
    std::vector<std::pair<int, int>> sizes;
    for (int w = 64; w <= kMaxPageSize; w *= 2)
        for (int h : {w / 2, w})
            if (h >= 64) sizes.emplace_back(w, h);
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](auto a, auto b) { return a.first * a.second < b.first * b.second; });
    return sizes;
}

// Packs as many of the given pictures as fit on a width × height page;
// returns which ones did and where (padded rectangles).
std::vector<stbrp_rect> tryPack(const std::vector<Picture>& pictures, const std::vector<std::size_t>& which, int width,
                                int height) {
    std::vector<stbrp_rect> rects;
    for (std::size_t i : which)
        rects.push_back({static_cast<int>(i), pictures[i].width + 2 * kPadding, pictures[i].height + 2 * kPadding, 0, 0, 0});
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    return rects;
}

// Page sides are multiples of this.
constexpr int kSideStep = 4;

int roundUp(int side) { return (side + kSideStep - 1) / kSideStep * kSideStep; }

// The picture at (x, y) of the page, its edge pixels repeated into the padding.
void blit(Page& page, const Picture& picture, int x0, int y0) {
    for (int y = -kPadding; y < picture.height + kPadding; ++y)
        for (int x = -kPadding; x < picture.width + kPadding; ++x) {
            const int sx = std::clamp(x, 0, picture.width - 1), sy = std::clamp(y, 0, picture.height - 1);
            const auto from = static_cast<std::size_t>((sy * picture.width + sx) * 4);
            const auto to = static_cast<std::size_t>(((y0 + y) * page.width + x0 + x) * 4);
            std::copy_n(picture.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                        page.rgba.begin() + static_cast<std::ptrdiff_t>(to));
        }
}

// Packs the pictures listed in left onto new pages, after those out has.
void packOnNewPages(const std::vector<Picture>& pictures, std::vector<std::size_t> left, Atlas& out) {
    while (!left.empty()) {
        // The smallest page that takes all that is left, else a full-size one.
        std::vector<stbrp_rect> rects;
        int width = kMaxPageSize, height = kMaxPageSize;
        for (auto [w, h] : pageSizes()) {
            rects = tryPack(pictures, left, w, h);
            width = w;
            height = h;
            if (std::all_of(rects.begin(), rects.end(), [](const stbrp_rect& r) { return r.was_packed; })) break;
        }
        // Cut to what the pictures use: a smaller page decodes and uploads in less time.
        int usedWidth = 0, usedHeight = 0;
        for (const stbrp_rect& r : rects)
            if (r.was_packed) {
                usedWidth = std::max(usedWidth, r.x + r.w);
                usedHeight = std::max(usedHeight, r.y + r.h);
            }
        width = roundUp(usedWidth);
        height = roundUp(usedHeight);
        Page page{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
        const int pageIndex = static_cast<int>(out.pages.size());
        std::vector<std::size_t> next;
        for (const stbrp_rect& r : rects) {
            const auto i = static_cast<std::size_t>(r.id);
            if (!r.was_packed) {
                next.push_back(i);
                continue;
            }
            const Picture& p = pictures[i];
            blit(page, p, r.x + kPadding, r.y + kPadding);
            out.placements[i] = {p.name, pageIndex, r.x + kPadding, r.y + kPadding, p.width, p.height};
        }
        out.pages.push_back(std::move(page));
        left = std::move(next);
    }
}

}  // namespace

Atlas pack(const std::vector<Picture>& pictures) {
    Atlas out;
    out.placements.resize(pictures.size());
    for (const Picture& p : pictures)
        if (p.width + 2 * kPadding > kMaxPageSize || p.height + 2 * kPadding > kMaxPageSize) {
            out.error = "\"" + p.name + "\" is larger than a page (" + std::to_string(kMaxPageSize) + " pixels)";
            return out;
        }
    for (bool firstPage : {true, false}) {
        std::vector<std::size_t> group;
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i].firstPage == firstPage) group.push_back(i);
        packOnNewPages(pictures, std::move(group), out);
    }
    return out;
}

}  // namespace atlas
