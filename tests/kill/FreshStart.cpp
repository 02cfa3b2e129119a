/*
 * Copies the store and the save file to a scratch folder, starts an engine there and compares what
 * it loads with what was on disk. Working on copies leaves the original folder as the kill left
 * it. Each problem adds a line starting with a newline to one string, so an empty result means
 * success.
 */
#include "FreshStart.h"

#include <memory>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/progress/SaveData.h"
#include "game/progress/VX_SaveLoad.h"

namespace killtest {
namespace {

constexpr const char* kSaveFile = "SavedGame.json";

// Returns the text that was copied, or nothing when the file is absent, in which case its
// comparison is skipped. copy_file throws if the target exists, so scratch must be emptied first.
std::optional<std::string> copyOf(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::optional<std::string> text = engine::readWholeFile(from);
    if (text) std::filesystem::copy_file(from, to);
    return text;
}

std::string complaintsIn(const engine::LogCapture& log) {
    std::string text;
    for (const engine::LogCapture::Line& line : log.lines())
        if (line.level != engine::LogLevel::Info) text += "\n  " + line.text;
    return text;
}

}  // namespace

std::string checkFreshStart(const std::filesystem::path& dataFolder, const std::filesystem::path& scratch) {
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    const auto store =
        copyOf(dataFolder / engine::KeyValueStore::kFileName, scratch / engine::KeyValueStore::kFileName);
    const auto save = copyOf(dataFolder / kSaveFile, scratch / kSaveFile);

    // Starts before the engine, so that complaints made while the engine is being built are caught
    // too.
    engine::LogCapture log;
    engine::EngineConfig config;
    config.dataFolder = scratch;
    config.clock = std::make_unique<engine::ManualClock>();
    engine::Engine engine(std::move(config));

    std::string why;
    engine::KeyValueStore& loaded = engine::KeyValueStore::current();
    if (store && (!loaded.save() || engine::KeyValueStore(loaded.file()).entries() != loaded.entries()))
        why += "\nthe store does not read back as it was written";
    // A default instance goes in first, so the values compared below come from loading.
    game::SaveData::SetInstance(game::SaveData());
    game::VX_SaveLoad::LoadProgress();
    if (save && game::SaveData::Instance()->toJsonText() != *save)
        why += "\nthe save file does not read back as it was written";
    if (const std::string complaints = complaintsIn(log); !complaints.empty())
        why += "\nthe start complained:" + complaints;
    return why;
}

}  // namespace killtest
