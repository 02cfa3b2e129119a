#include "engine/prefs/KeyValueStore.h"

#include <cmath>
#include <optional>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace engine {

using nlohmann::json;

namespace {

// Strings from outside may not be valid UTF-8, which JSON text cannot hold:
// those are stored as hex so no byte is lost.
json encodeString(const std::string& s) {
    try {
        (void)json(s).dump();
        return {{"type", "string"}, {"value", s}};
    } catch (const json::exception&) {
        static const char* digits = "0123456789abcdef";
        std::string hex;
        for (unsigned char c : s) {
            hex += digits[c >> 4];
            hex += digits[c & 15];
        }
        return {{"type", "string"}, {"hex", hex}};
    }
}

bool decodeHex(const std::string& hex, std::string& out) {
    if (hex.size() % 2) return false;
    out.clear();
    auto nibble = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

// An entry as save() writes it: {"type": ..., "value": ...}, or a string as
// {"type": "string", "hex": ...}. Nothing when it is not one of those or its
// value does not fit the type.
std::optional<KeyValueStore::Value> decodeEntry(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    static const json kAbsent;
    const auto field = [&](const char* key) -> const json& {
        auto it = entry.find(key);
        return it == entry.end() ? kAbsent : *it;
    };
    std::string type, text, hex;
    std::int32_t i = 0;
    float f = 0;
    if (!readJsonValue(field("type"), type)) return std::nullopt;
    if (type == "int" && readJsonValue(field("value"), i)) return i;
    if (type == "float" && readJsonValue(field("value"), f)) return f;
    if (type == "string" && readJsonValue(field("value"), text)) return text;
    if (type == "string" && readJsonValue(field("hex"), hex) && decodeHex(hex, text)) return text;
    return std::nullopt;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) { load(); }

KeyValueStore::KeyValueStore() : KeyValueStore(Engine::current().dataFolder() / kFileName) {}

void KeyValueStore::load() {
    auto text = readWholeFile(file_);
    if (!text) return;
    json doc = json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        Log::error("key-value store " + file_.string() + " is damaged; starting empty, old file kept as .corrupt");
        keepAsideCorrupt(file_);
        return;
    }
    for (auto& [key, entry] : doc.items()) {
        if (std::optional<Value> value = decodeEntry(entry)) values_[key] = std::move(*value);
        else Log::warning("key-value store: entry \"" + key + "\" is malformed and was skipped");
    }
}

template <class T>
static const T* lookup(const std::map<std::string, KeyValueStore::Value, std::less<>>& m, std::string_view key) {
    auto it = m.find(key);
    return it == m.end() ? nullptr : std::get_if<T>(&it->second);
}

std::int32_t KeyValueStore::getInt(std::string_view key, std::int32_t fallback) const {
    auto* v = lookup<std::int32_t>(values_, key);
    return v ? *v : fallback;
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
    auto* v = lookup<float>(values_, key);
    return v ? *v : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    auto* v = lookup<std::string>(values_, key);
    return v ? *v : std::string(fallback);
}

void KeyValueStore::setInt(std::string_view key, std::int32_t value) { values_.insert_or_assign(std::string(key), value); }
// JSON has no text for NaN or infinity: such a value would be saved as null
// and lost at the next start, so it is refused here where it can be seen.
void KeyValueStore::setFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::error("key-value store: \"" + std::string(key) + "\" cannot hold " + std::to_string(value) +
                   "; the old value stays");
        return;
    }
    values_.insert_or_assign(std::string(key), value);
}
void KeyValueStore::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

bool KeyValueStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::deleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void KeyValueStore::deleteAll() { values_.clear(); }

bool KeyValueStore::save() {
    json doc = json::object();
    for (auto& [key, value] : values_) {
        if (auto* i = std::get_if<std::int32_t>(&value)) doc[key] = {{"type", "int"}, {"value", *i}};
        else if (auto* f = std::get_if<float>(&value)) doc[key] = {{"type", "float"}, {"value", *f}};
        else doc[key] = encodeString(std::get<std::string>(value));
    }
    return writeFileAtomically(file_, doc.dump(1) + "\n");
}

static KeyValueStore& store() { return KeyValueStore::current(); }

std::int32_t Prefs::getInt(std::string_view key, std::int32_t fallback) { return store().getInt(key, fallback); }
float Prefs::getFloat(std::string_view key, float fallback) { return store().getFloat(key, fallback); }
std::string Prefs::getString(std::string_view key, std::string_view fallback) {
    return store().getString(key, fallback);
}
void Prefs::setInt(std::string_view key, std::int32_t value) { store().setInt(key, value); }
void Prefs::setFloat(std::string_view key, float value) { store().setFloat(key, value); }
void Prefs::setString(std::string_view key, std::string_view value) { store().setString(key, value); }
bool Prefs::hasKey(std::string_view key) { return store().hasKey(key); }
void Prefs::deleteKey(std::string_view key) { store().deleteKey(key); }
void Prefs::deleteAll() { store().deleteAll(); }
bool Prefs::save() { return store().save(); }

}  // namespace engine
