#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// The persistent key-value store: int32, float and string values by
// case-sensitive key. Changes stay in memory until save(), which rewrites the
// whole file atomically. The engine's store is a service made on first use,
// in the engine's data folder.
class KeyValueStore final : public EngineService {
public:
    static constexpr const char* kFileName = "prefs.json";
    using Value = std::variant<std::int32_t, float, std::string>;

    static KeyValueStore& current() { return Engine::current().service<KeyValueStore>(); }

    // Loads the file; a missing file is an empty store, a damaged one is kept
    // aside as "*.corrupt" and the store starts empty.
    explicit KeyValueStore(std::filesystem::path file);
    // The current engine's store file.
    KeyValueStore();

    // A key stored with another type reads as the default.
    std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setInt(std::string_view key, std::int32_t value);
    // NaN and infinity are refused with an error; the key keeps its value.
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();
    // False (with the reason logged) when the file could not be written.
    bool save();

    const std::map<std::string, Value, std::less<>>& entries() const { return values_; }
    const std::filesystem::path& file() const { return file_; }

private:
    void load();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

// Static view of the current engine's store, for game code.
struct Prefs {
    static std::int32_t getInt(std::string_view key, std::int32_t fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0);
    static std::string getString(std::string_view key, std::string_view fallback = {});
    static void setInt(std::string_view key, std::int32_t value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();
    static bool save();
};

}  // namespace engine
