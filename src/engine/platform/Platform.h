#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

// What the engine asks of the machine it runs on. One implementation file per
// target, chosen by the build.
namespace engine::platform {

inline constexpr const char* kGameFolderName = "truck-game";

// The per-application data folder (created if missing).
std::filesystem::path defaultDataFolder();
// The device's local wall clock.
std::unique_ptr<Clock> makeSystemClock();
// The device's language tag ("zh-CN", "en-US", ...), empty if unknown.
std::string systemLanguage();
// The config with what it leaves empty taken from this machine: the data
// folder above and the local clock.
EngineConfig withMachineDefaults(EngineConfig config = {});
// Called after the store or the save file was written, so the web build can
// flush its file system to the browser's storage.
void persistFiles();
// A step of the start is done ("main-panel": the main panel can be used);
// the web build tells the page, which bench/web times. Nothing elsewhere.
void reportMilestone(const char* name);
// Whether this is the browser build running in its page (fixed when the
// program is built, and for a run).
bool isBrowserBuild();

}  // namespace engine::platform
