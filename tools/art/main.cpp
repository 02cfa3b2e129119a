// Paints the game's sprites into a folder (assets/sprites), with
// sprites.json giving their slicing borders and pivots for the atlas tool.
// Optionally also a contact sheet of all of them on a checkerboard.
//   make-art OUTPUT_DIR [--sheet SHEET.png]
#include <algorithm>
#include <exception>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "SpriteArt.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace fs = std::filesystem;
using art::Canvas;

namespace {

// Writes four bytes a pixel in rows of width times four bytes. The pixels stay in a local so the
// pointer holds through the call; a zero from the writer means failure.
bool writePng(const fs::path& path, const Canvas& c) {
    const auto pixels = c.rgba();
    return stbi_write_png(path.string().c_str(), c.width(), c.height(), 4, pixels.data(), c.width() * 4) != 0;
}

// Lays the pictures out in rows in the order given, then paints them in a second pass, because the
// sheet's height is known only once every place is settled.
Canvas contactSheet(const std::vector<std::pair<std::string, Canvas>>& pictures) {
    constexpr int kWidth = 1024, kGap = 12;
    int x = kGap, y = kGap, rowHeight = 0;
    std::vector<std::pair<int, int>> places;
    for (const auto& [name, c] : pictures) {
        // Starts a new row when the picture and its gap would pass the right edge. After one
        // 500-pixel picture x is 524, and a second would need 1036, so it wraps.
        if (x + c.width() + kGap > kWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += c.width() + kGap;
        rowHeight = std::max(rowHeight, c.height());
    }
    Canvas sheet(kWidth, y + rowHeight + kGap);
    // A constant -1 counts every pixel as inside, so the checkerboard covers the whole sheet.
    sheet.fill([](art::P) { return -1.0f; }, [](art::P p) {
        const bool dark = (static_cast<int>(p.x) / 16 + static_cast<int>(p.y) / 16) % 2;
        return art::hex(dark ? 0x9aa5b1 : 0xc7d0d9);
    });
    for (std::size_t i = 0; i < pictures.size(); ++i) sheet.place(pictures[i].second, places[i].first, places[i].second);
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    // The third argument is read only once four are known to exist. Wrong usage returns 2, a
    // failed run 1.
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--sheet")) {
        std::fprintf(stderr, "usage: make-art OUTPUT_DIR [--sheet SHEET.png]\n");
        return 2;
    }
    const fs::path out = argv[1];
    // The folder must exist before the loop below lists it.
    fs::create_directories(out);
    std::vector<art::SpriteArt> catalogue;
    art::addPanelArt(catalogue);
    art::addIconArt(catalogue);
    art::addMenuIconArt(catalogue);
    art::addBadgeArt(catalogue);
    art::addVehicleArt(catalogue);
    art::addLuckyBagArt(catalogue);
    art::addShopArt(catalogue);
    art::addRewardsSignArt(catalogue);
    art::addRewardsDrawArt(catalogue);
    art::addDrivingArt(catalogue);
    art::addVideoAdArt(catalogue);

    // The folder holds exactly this art: pictures of removed sprites go.
    for (const auto& entry : fs::directory_iterator(out))
        if (entry.path().extension() == ".png") fs::remove(entry.path());

    // Made an object at once, so the file is valid JSON even if no sprite needs settings.
    nlohmann::json settings = nlohmann::json::object();
    std::vector<std::pair<std::string, Canvas>> painted;
    for (const art::SpriteArt& s : catalogue) {
        Canvas c(s.width, s.height);
        try {
            s.paint(c);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "make-art: %s: %s\n", s.name.c_str(), e.what());
            return 1;
        }
        if (!writePng(out / (s.name + ".png"), c)) {
            std::fprintf(stderr, "make-art: cannot write %s\n", (out / (s.name + ".png")).c_str());
            return 1;
        }
        nlohmann::json entry = nlohmann::json::object();
        // Only values that differ from the defaults are written, so a sprite missing from the file
        // is unsliced with a centred pivot.
        if (s.border != std::array<int, 4>{}) entry["border"] = s.border;
        if (s.pivot != std::array<float, 2>{0.5f, 0.5f}) entry["pivot"] = s.pivot;
        if (!entry.empty()) settings[s.name] = entry;
        // The canvas is moved only after its PNG is written, as it can't be used here afterwards.
        painted.emplace_back(s.name, std::move(c));
    }
    std::ofstream(out / "sprites.json") << settings.dump(2) << "\n";
    if (argc == 4 && !writePng(argv[3], contactSheet(painted))) return 1;
    std::printf("make-art: %zu sprites in %s\n", catalogue.size(), out.c_str());
    return 0;
}
