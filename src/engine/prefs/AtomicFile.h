#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file writes that a crash cannot leave half done: the text goes to a
// temporary file in the same folder, is flushed to disk, then renamed over
// the old file. Readers see the old file or the new one, never a mix.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents);
std::optional<std::string> readWholeFile(const std::filesystem::path& path);
// Moves a damaged file aside as "<name>.corrupt" so it can be inspected.
void keepAsideCorrupt(const std::filesystem::path& path);

}  // namespace engine
