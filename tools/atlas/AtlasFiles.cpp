/*
 * Carries the sprite atlas between disk and memory. readSources turns a folder of PNGs and its two
 * optional JSON files into pictures, and atlasFiles turns the packed atlas and those same pictures
 * into encoded files held in memory. That list then goes either to compareWithAssets, which only
 * reports, or to writeToAssets, which replaces what is on disk. Both ask existingAtlasFiles which
 * files there belong to the atlas.
 */
#include "AtlasFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace fs = std::filesystem;
using nlohmann::json;

namespace atlas {
namespace {

constexpr const char* kPagesFolder = "Atlas";

// An unopenable file gives nullopt, an empty one an empty string; callers take nullopt to mean
// that the file is not there. Binary mode keeps the bytes exact for decoding and comparing.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Decoded {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

std::optional<Decoded> decodePng(const std::string& bytes) {
    int w = 0, h = 0, channels = 0;
    // The last argument asks for 4 channels whatever the PNG stores, so the copy below can count
    // on width * height * 4 bytes.
    std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &w, &h,
                              &channels, 4),
        stbi_image_free);
    if (!data) return std::nullopt;
    return Decoded{w, h, std::vector<std::uint8_t>(data.get(), data.get() + static_cast<std::size_t>(w) * h * 4)};
}

std::string encodePng(const Page& page) {
    std::string out;
    // The encoder hands its output to the callback through ctx, and appending works for one chunk
    // or many. Rows are tightly packed, hence the stride of width * 4.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), static_cast<std::size_t>(size)); },
        &out, page.width, page.height, 4, page.rgba.data(), page.width * 4);
    return out;
}

// Decides what writeToAssets may delete, so widening it deletes more. With folder "UI/Sprites",
// "UI/Sprites/a.sprite" and "UI/Sprites/Atlas/page0.png" match, but "UI/Sprites/a.png" does not.
bool isAtlasFile(const fs::path& relative, const std::string& folder) {
    const fs::path parent = relative.parent_path();
    return (parent == fs::path(folder) && relative.extension() == ".sprite") ||
           (parent == fs::path(folder) / kPagesFolder && relative.extension() == ".png");
}

// Atlas files now in the assets folder, relative to it.
std::vector<std::string> existingAtlasFiles(const fs::path& assets, const std::string& folder) {
    std::vector<std::string> out;
    for (const fs::path& dir : {assets / folder, assets / folder / kPagesFolder}) {
        // Before the first write neither folder need exist, and directory_iterator would throw on
        // a missing one.
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const fs::path relative = fs::relative(entry.path(), assets);
            // generic_string gives forward slashes on every platform, matching the OutputFile
            // paths this is compared with.
            if (entry.is_regular_file() && isAtlasFile(relative, folder)) out.push_back(relative.generic_string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Two PNG encodings of the same pixels can differ in bytes, so pages are decoded first; a page
// that fails to decode counts as different. Entries must match byte for byte, final newline
// included.
bool sameContent(const OutputFile& wanted, const std::string& existing) {
    if (fs::path(wanted.path).extension() != ".png") return wanted.bytes == existing;
    auto a = decodePng(wanted.bytes), b = decodePng(existing);
    return a && b && a->width == b->width && a->height == b->height && a->rgba == b->rgba;
}

}  // namespace

std::vector<Picture> readSources(const fs::path& folder, std::string& error) {
    json settings = json::object();
    if (auto text = readFile(folder / "sprites.json")) {
        // With exceptions off, bad syntax yields a discarded value, which is not an object either,
        // so one test catches both cases.
        settings = json::parse(*text, nullptr, false);
        if (!settings.is_object()) {
            error = "sprites.json is not a JSON object";
            return {};
        }
    }
    std::vector<std::string> firstPage;
    if (auto text = readFile(folder / "first-page.json")) {
        const json list = json::parse(*text, nullptr, false);
        // at() throws on a discarded value as well as on a missing key, so bad syntax, a missing
        // list and a wrong element type all end in the same message.
        try {
            firstPage = list.at("sprites").get<std::vector<std::string>>();
        } catch (const json::exception&) {
            error = "first-page.json is not {\"sprites\": [names]}";
            return {};
        }
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    // Directory order is unspecified. Sorting fixes the order of the pictures, on which the
    // packing and the placement indices depend.
    std::sort(files.begin(), files.end());

    std::vector<Picture> out;
    for (const fs::path& file : files) {
        Picture p;
        p.name = file.stem().string();
        auto bytes = readFile(file);
        auto pixels = bytes ? decodePng(*bytes) : std::nullopt;
        if (!pixels) {
            error = file.string() + " is not a PNG picture";
            return {};
        }
        p.width = pixels->width;
        p.height = pixels->height;
        p.rgba = std::move(pixels->rgba);
        // Each match is struck off the list, so what remains at the end has no picture. A name
        // listed twice loses one copy here and the other is reported as an error.
        if (auto listed = std::find(firstPage.begin(), firstPage.end(), p.name); listed != firstPage.end()) {
            p.firstPage = true;
            firstPage.erase(listed);
        }
        if (settings.contains(p.name)) {
            const json& s = settings[p.name];
            try {
                if (s.contains("border")) p.border = s["border"].get<std::array<int, 4>>();
                if (s.contains("pivot")) p.pivot = s["pivot"].get<std::array<float, 2>>();
            } catch (const json::exception&) {
                error = "sprites.json: the settings of \"" + p.name + "\" are not {\"border\": [4 integers], \"pivot\": [x, y]}";
                return {};
            }
            // Erased only after its last use, since s refers into settings.
            settings.erase(p.name);
        }
        out.push_back(std::move(p));
    }
    // Entries left over matched no PNG, for instance after a picture was renamed; failing here
    // keeps its border or pivot from being dropped silently.
    if (!settings.empty()) {
        error = "sprites.json names pictures that are not there: " + settings.begin().key();
        return {};
    }
    if (!firstPage.empty()) {
        error = "first-page.json names pictures that are not there: " + firstPage.front();
        return {};
    }
    return out;
}

// placements[i] must belong to pictures[i], so pass the very vector that was packed, in the same
// order.
std::vector<OutputFile> atlasFiles(const Atlas& atlas, const std::vector<Picture>& pictures, const std::string& folder) {
    std::vector<OutputFile> out;
    auto pagePath = [&](int page) { return folder + "/" + kPagesFolder + "/page" + std::to_string(page); };
    for (std::size_t i = 0; i < atlas.pages.size(); ++i)
        out.push_back({pagePath(static_cast<int>(i)) + ".png", encodePng(atlas.pages[i])});
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Placement& at = atlas.placements[i];
        // The page is named without ".png", e.g. "UI/Sprites/Atlas/page0". The rect is the picture
        // itself, without its padding.
        json entry = {{"page", pagePath(at.page)}, {"rect", {at.x, at.y, at.width, at.height}}};
        // Values equal to Picture's defaults are left out, so a plain sprite's entry holds just
        // its page and rect.
        if (pictures[i].border != std::array<int, 4>{}) entry["border"] = pictures[i].border;
        if (pictures[i].pivot != std::array<float, 2>{0.5f, 0.5f}) entry["pivot"] = pictures[i].pivot;
        out.push_back({folder + "/" + pictures[i].name + ".sprite", entry.dump() + "\n"});
    }
    return out;
}

std::vector<std::string> compareWithAssets(const std::vector<OutputFile>& files, const fs::path& assets,
                                           const std::string& folder) {
    std::vector<std::string> differences;
    for (const OutputFile& f : files) {
        auto existing = readFile(assets / f.path);
        if (!existing) differences.push_back("missing: " + f.path);
        else if (!sameContent(f, *existing)) differences.push_back("out of date: " + f.path);
    }
    // The second pass goes the other way, from disk to list, to find files that no picture or page
    // accounts for any more.
    for (const std::string& path : existingAtlasFiles(assets, folder))
        if (std::none_of(files.begin(), files.end(), [&](const OutputFile& f) { return f.path == path; }))
            differences.push_back("stale: " + path);
    return differences;
}

// Old atlas files go first, so a renamed picture or a page no longer needed leaves nothing behind.
// If a write then fails, the old set is already gone.
bool writeToAssets(const std::vector<OutputFile>& files, const fs::path& assets, const std::string& folder) {
    for (const std::string& path : existingAtlasFiles(assets, folder)) fs::remove(assets / path);
    for (const OutputFile& f : files) {
        fs::create_directories((assets / f.path).parent_path());
        std::ofstream out(assets / f.path, std::ios::binary);
        out << f.bytes;
        if (!out) return false;
    }
    return true;
}

}  // namespace atlas
