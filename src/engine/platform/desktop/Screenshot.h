#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// RGBA pixels with the first row at the top, as screenshots are viewed
// (what Renderer::readPixels gives).
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// False (and an error in the log) when the file cannot be written.
bool writePng(const Pixels& pixels, const std::filesystem::path& file);

}  // namespace engine
