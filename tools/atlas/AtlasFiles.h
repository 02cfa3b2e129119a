#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "AtlasPacker.h"

namespace atlas {

// Every PNG in the folder, by name, with its border and pivot from the
// folder's sprites.json ({"name": {"border": [l, b, r, t], "pivot": [x, y]}})
// and, when first-page.json lists it ({"sprites": [names]}), marked for the
// first page.
// Empty, with error set, when something cannot be read.
std::vector<Picture> readSources(const std::filesystem::path& folder, std::string& error);

// A file of the atlas, its path relative to the assets folder.
struct OutputFile {
    std::string path;
    std::string bytes;
};

// The pages ("<folder>/Atlas/page<N>.png") and one "<folder>/<name>.sprite"
// entry per picture, naming its page by resource path.
std::vector<OutputFile> atlasFiles(const Atlas& atlas, const std::vector<Picture>& pictures, const std::string& folder);

// What differs between the files and the assets folder: missing, changed
// (pages by their pixels) and stale atlas files.
std::vector<std::string> compareWithAssets(const std::vector<OutputFile>& files, const std::filesystem::path& assets,
                                           const std::string& folder);
// Writes the files and removes stale atlas files; false on a write error.
bool writeToAssets(const std::vector<OutputFile>& files, const std::filesystem::path& assets, const std::string& folder);

}  // namespace atlas
