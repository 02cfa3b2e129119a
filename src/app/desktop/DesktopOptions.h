#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// How the development host answers rewarded videos.
enum class AdAnswers { Manual, AutoOk, AutoFail };

struct DesktopOptions {
    std::filesystem::path dataFolder;  // empty: the engine's folder for the game
    std::string channel = "test";      // assets/channels/<channel>.json
    AdAnswers ads = AdAnswers::Manual;
    bool sampleNativeAds = false;  // --native-ads sample
    std::filesystem::path privacyFile;  // empty: the bundled text
    std::optional<std::string> language;
    int width = 1280, height = 720;
    bool hidden = false;
    // Run this many frames, write the screenshot, then quit (0: play).
    int frames = 0;
    std::filesystem::path screenshot;
    // Panels shown in order over a plain backdrop instead of the game's first
    // scene (to look at and screenshot one panel in one language).
    std::vector<std::string> panels;
    // The scene opened first instead of the game's first one (--start menu).
    std::string startScene;
};

extern const char* const kUsage;

// Nothing, with the reason in error, for arguments that make no sense.
std::optional<DesktopOptions> parseOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace desktop
