#include "engine/prefs/KeyValueStore.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "engine/core/Engine.h"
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

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) { load(); }

void KeyValueStore::load() {
    auto text = readWholeFile(file_);
    if (!text) return;
    json doc = parseJson(*text);
    if (!doc.is_object()) {
        Log::error("key-value store " + file_.string() + " is damaged; starting empty, old file kept as .corrupt");
        keepAsideCorrupt(file_);
        return;
    }
    std::string decoded;
    for (auto& [key, entry] : doc.items()) {
        const json* type = entry.is_object() && entry.contains("type") ? &entry["type"] : nullptr;
        const json* value = entry.is_object() && entry.contains("value") ? &entry["value"] : nullptr;
        if (type && value && *type == "int" && value->is_number_integer() &&
            value->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
            value->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max())
            values_[key] = static_cast<std::int32_t>(value->get<std::int64_t>());
        else if (type && value && *type == "float" && value->is_number())
            values_[key] = value->get<float>();
        else if (type && value && *type == "string" && value->is_string())
            values_[key] = value->get<std::string>();
        else if (type && *type == "string" && entry.contains("hex") && entry["hex"].is_string() &&
                 decodeHex(entry["hex"].get<std::string>(), decoded))
            values_[key] = decoded;
        else
            Log::warning("key-value store: entry \"" + key + "\" is malformed and was skipped");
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
void KeyValueStore::setFloat(std::string_view key, float value) { values_.insert_or_assign(std::string(key), value); }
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

static KeyValueStore& store() { return Engine::current().prefs(); }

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
