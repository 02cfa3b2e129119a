/*
 * Judges a rendered picture against its stored PNG, or stores the picture as the new PNG when the
 * environment asks for that. The comparison decodes the reference to RGBA, counts the pixels that
 * stray too far and builds a marked copy as it goes. Pictures are written out only when the
 * reference cannot be loaded or too many pixels differ, so a passing test leaves no files behind.
 */
#include "ReferenceImage.h"

#define STBI_NO_STDIO  // as the engine's one copy of stb_image is built
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

namespace testing_support {
namespace {

// Only the exact value 1 switches writing on; "true", "0" or an empty value still compare.
bool updatingReferences() {
    const char* update = std::getenv("TRUCK_UPDATE_REFERENCES");
    return update && std::string(update) == "1";
}

// Reads the file into memory first, because STBI_NO_STDIO leaves out stb_image's own file loaders.
// The 4 asks for RGBA whatever the PNG holds, so its bytes line up with pixels.rgba. A missing
// file reads as an empty string, which fails to decode and gives a null pointer.
std::unique_ptr<stbi_uc, void (*)(void*)> loadRgba(const std::filesystem::path& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int channels = 0;
    return {stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &width,
                                  &height, &channels, 4),
            stbi_image_free};
}

}  // namespace

std::filesystem::path screenshotFolder() {
    const char* dir = std::getenv("TRUCK_SCREENSHOTS");
    // A variable set to nothing counts as unset.
    return dir && *dir ? dir : std::filesystem::temp_directory_path();
}

ImageComparison compareWithReference(const engine::Pixels& pixels, const std::filesystem::path& reference,
                                     const std::filesystem::path& screenshots, ImageTolerance tolerance) {
    if (updatingReferences()) {
        std::filesystem::create_directories(reference.parent_path());
        if (!engine::writePng(pixels, reference)) return {false, "could not write " + reference.string()};
        return {true, "written"};
    }
    const std::string name = reference.stem().string();
    int width = 0, height = 0;
    auto expected = loadRgba(reference, width, height);
    if (!expected) {
        engine::writePng(pixels, screenshots / (name + "-actual.png"));
        return {false, "no reference " + reference.string() + " (TRUCK_UPDATE_REFERENCES=1 writes it)"};
    }
    // Must come before the loop, which reads both buffers with one index.
    if (width != pixels.width || height != pixels.height)
        return {false, "reference is " + std::to_string(width) + "x" + std::to_string(height) + ", the picture " +
                           std::to_string(pixels.width) + "x" + std::to_string(pixels.height)};
    engine::Pixels diff{width, height, std::vector<std::uint8_t>(pixels.rgba.size(), 0)};
    std::size_t differing = 0;
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
        int worst = 0;
        // Alpha is not compared. With 100 expected and 145 found in green alone, worst is 45,
        // above the default 40, so the pixel differs.
        for (std::size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(pixels.rgba[i + c]) - int(expected.get()[i + c])));
        const bool differs = worst > tolerance.channelTolerance;
        differing += differs;
        // Differing pixels get full red over a picture dimmed to a quarter, so they stand out
        // while the layout stays recognisable.
        diff.rgba[i] = differs ? 255 : pixels.rgba[i] / 4;
        diff.rgba[i + 1] = pixels.rgba[i + 1] / 4;
        diff.rgba[i + 2] = pixels.rgba[i + 2] / 4;
        diff.rgba[i + 3] = 255;
    }
    const double share = double(differing) / (double(width) * height);
    const std::string verdict = std::to_string(differing) + " pixels differ (" + std::to_string(share * 100) +
                                "%, allowed " + std::to_string(tolerance.differingShare * 100) + "%)";
    // For a 960x540 picture and the default share, 0.002 of 518400 pixels is 1036.8: 1036
    // differing pixels pass and 1037 fail.
    if (share <= tolerance.differingShare) return {true, verdict};
    engine::writePng(pixels, screenshots / (name + "-actual.png"));
    engine::writePng(diff, screenshots / (name + "-diff.png"));
    return {false, verdict + "; see " + (screenshots / (name + "-actual.png")).string() + " and -diff.png"};
}

}  // namespace testing_support
