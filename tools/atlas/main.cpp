// Packs the sprite sources into atlas pages and entries under the assets:
//   sprite-atlas SOURCES ASSETS FOLDER [--check]
// e.g. `sprite-atlas assets/sprites assets UI/Sprites` writes
// assets/UI/Sprites/Atlas/page0.png and assets/UI/Sprites/<name>.sprite.
// With --check it writes nothing and fails when the committed files differ.
#include <cstdio>
#include <string>

#include "AtlasFiles.h"

int main(int argc, char** argv) {
    const bool check = argc == 5 && std::string(argv[4]) == "--check";
    if (argc != 4 && !check) {
        std::fprintf(stderr, "usage: sprite-atlas SOURCES ASSETS FOLDER [--check]\n");
        return 2;
    }
    std::string error;
    const auto pictures = atlas::readSources(argv[1], error);
    const atlas::Atlas packed = error.empty() ? atlas::pack(pictures) : atlas::Atlas{};
    if (!error.empty() || !packed.error.empty()) {
        std::fprintf(stderr, "sprite-atlas: %s\n", (error.empty() ? packed.error : error).c_str());
        return 1;
    }
    const auto files = atlas::atlasFiles(packed, pictures, argv[3]);
    if (check) {
        const auto differences = atlas::compareWithAssets(files, argv[2], argv[3]);
        for (const std::string& d : differences) std::fprintf(stderr, "sprite-atlas: %s\n", d.c_str());
        return differences.empty() ? 0 : 1;
    }
    if (!atlas::writeToAssets(files, argv[2], argv[3])) {
        std::fprintf(stderr, "sprite-atlas: cannot write into %s\n", argv[2]);
        return 1;
    }
    std::printf("sprite-atlas: %zu pictures on %zu page(s)\n", pictures.size(), packed.pages.size());
    return 0;
}
