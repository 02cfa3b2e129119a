// Desktop and headless: XDG data folder, the locale variables for the
// language.
#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine::platform {
// An empty variable counts as unset. Without XDG_DATA_HOME, a HOME of /home/me gives
// /home/me/.local/share and the game's folder in it.
std::filesystem::path defaultDataFolder() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = std::filesystem::path(home) / ".local/share";
    else base = std::filesystem::temp_directory_path();
    std::filesystem::path folder = base / kGameFolderName;
    std::error_code ec;
    // With the error code nothing is thrown: a failure is logged and the path returned all the
    // same.
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::error("data folder " + folder.string() + " cannot be created: " + ec.message());
    return folder;
}

std::string systemLanguage() {
    // In the order of precedence of POSIX locales; the value is returned raw, such as de_DE.UTF-8.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return {};
}

void persistFiles() {}

void reportMilestone(const char*) {}

bool isBrowserBuild() { return false; }

}  // namespace engine::platform
