#pragma once
#include <filesystem>
#include <string>

namespace killtest {

// Starts the stores the way the game does on a copy of the data folder's
// store and save file: the store loads with nothing damaged or skipped and
// saved again reads back the same (no value lost or altered), and the save
// file loads without being taken for tampered and reads back as it was
// written. Empty when all holds; otherwise what went wrong.
std::string checkFreshStart(const std::filesystem::path& dataFolder, const std::filesystem::path& scratch);

}  // namespace killtest
