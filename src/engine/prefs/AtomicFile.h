#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Function.h"

namespace engine {

// Whole-file writes that a crash cannot leave half done: the text goes to a
// temporary file in the same folder, is flushed to disk, then renamed over
// the old file. Readers see the old file or the new one, never a mix.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

// Told of every whole-file write: before it starts, and once the new file is
// in place or the write has failed. Tools that kill the game mid-play record
// with it what each write saved; the game itself never watches.
struct WriteWatcher {
    Function<void(const std::filesystem::path&, std::string_view contents)> starting;
    Function<void(const std::filesystem::path&, bool written)> finished;
};
// Replaces the watcher; an empty one stops watching.
void watchWrites(WriteWatcher watcher);

std::optional<std::string> readWholeFile(const std::filesystem::path& path);
// Moves a damaged file aside as "<name>.corrupt" so it can be inspected.
void keepAsideCorrupt(const std::filesystem::path& path);

}  // namespace engine
