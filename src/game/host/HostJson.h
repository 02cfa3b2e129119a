#pragma once
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/JsonText.h"

namespace game {

using Json = nlohmann::json;

class JsonFields;

// A record read from host JSON declares its fields once:
//   static void readFields(JsonFields& f, R& r) { f.field("code", r.code)...; }
template <class R>
concept JsonRecord = requires(JsonFields& f, R& r) {
    R::readFields(f, r);
};

// Strict conversions of one JSON value: false when its type does not fit.
bool readJson(const Json& v, bool& out);
bool readJson(const Json& v, int& out);  // integers within 32 bits only
bool readJson(const Json& v, std::string& out);
template <class T>
bool readJson(const Json& v, std::vector<T>& out);
template <JsonRecord R>
bool readJson(const Json& v, R& out);

// Reads the fields of one JSON object by name. An absent key (or null) keeps
// the field's default; a value of the wrong type fails the record.
class JsonFields {
public:
    explicit JsonFields(const Json& object) : object_(object) {}

    template <class T>
    JsonFields& field(const char* key, T& out) {
        if (!failed_.empty()) return *this;
        auto it = object_.find(key);
        if (it != object_.end() && !it->is_null() && !readJson(*it, out)) failed_ = key;
        return *this;
    }
    bool ok() const { return failed_.empty(); }
    const std::string& failedKey() const { return failed_; }

private:
    const Json& object_;
    std::string failed_;
};

template <class T>
bool readJson(const Json& v, std::vector<T>& out) {
    if (!v.is_array()) return false;
    std::vector<T> items(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!readJson(v[i], items[i])) return false;
    out = std::move(items);
    return true;
}

template <JsonRecord R>
bool readJson(const Json& v, R& out) {
    if (!v.is_object()) return false;
    JsonFields fields(v);
    R::readFields(fields, out);
    return fields.ok();
}

// A whole host payload as one record; nothing, with the reason in error,
// when it is not JSON, not an object, or a field has the wrong type.
template <JsonRecord R>
std::optional<R> parseJsonRecord(std::string_view text, std::string& error) {
    Json doc = engine::parseJson(text);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "不是JSON对象";
        return std::nullopt;
    }
    R record{};
    JsonFields fields(doc);
    R::readFields(fields, record);
    if (!fields.ok()) {
        error = "字段 \"" + fields.failedKey() + "\" 类型错误";
        return std::nullopt;
    }
    return record;
}

}  // namespace game
