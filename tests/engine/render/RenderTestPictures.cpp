/*
 * Paints a small RGBA page in memory, encodes it as a PNG and registers it with the engine's asset
 * store, along with two sprite entries that refer to it by path. The engine must be running, and
 * assets go to that engine's store, so a test that starts another engine has to call it again.
 */
#include "RenderTestPictures.h"

#include "TestPng.h"
#include "engine/assets/Resources.h"

namespace testing_support {

void addTestAtlas(engine::Engine& engine) {
    constexpr int w = 20, h = 12;
    std::vector<std::uint8_t> page(w * h * 4, 0);
    auto paint = [&](int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        const auto i = static_cast<std::size_t>((y * w + x) * 4);
        page[i] = r;
        page[i + 1] = g;
        page[i + 2] = b;
        page[i + 3] = 255;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The frame covers pixels 0, 1, 10 and 11 on both axes, matching the border of 2 given
            // below. Pixels right of x = 11 and below row 7 stay transparent.
            const bool frame = x < 2 || x >= 10 || y < 2 || y >= 10;
            if (x < 12) frame ? paint(x, y, 255, 255, 0) : paint(x, y, 255, 0, 255);
            else if (y < 8) paint(x, y, 0, 255, 0);
        }
    auto& assets = engine.service<engine::AssetStore>();
    assets.addMemoryAsset("Test/atlas", "png", encodePng(w, h, page));
    assets.addMemoryAsset("Test/framed", "sprite", R"({"page": "Test/atlas", "rect": [0, 0, 12, 12], "border": [2, 2, 2, 2]})");
    assets.addMemoryAsset("Test/green", "sprite", R"({"page": "Test/atlas", "rect": [12, 0, 8, 8]})");
}

}  // namespace testing_support
