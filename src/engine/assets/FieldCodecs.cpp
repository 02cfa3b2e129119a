/*
 * Converts JSON values into the fields of components and records. decodeRecord passes each key of
 * an object to decodeNamedField, which finds the decoder in the type's FieldTable and runs it;
 * nested records come back through the same path. A decoder returns false for a value that does
 * not fit, and decodeNamedField logs that and goes on, so one bad field does not stop the rest.
 * FieldContext supplies the names for messages and collects references to be resolved later.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/FieldSet.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Log.h"

namespace engine {

void FieldContext::error(std::string_view message) const {
    std::string where = "asset \"" + assetPath_ + "\"";
    if (!objectPath.empty()) where += ", object \"" + objectPath + "\"";
    Log::error(where + ": " + std::string(message));
}

void FieldContext::defer(std::string path, std::string expectedType, void* target, Assign assign) {
    // Field and object names are copied now because ctx moves on to other fields before the
    // reference is resolved. target is a bare pointer, so the field must stay at its address until
    // then.
    deferred_.push_back({std::move(path), field, objectPath, std::move(expectedType), target, assign});
}

const FieldDecoder* FieldTable::find(std::string_view name) const {
    // The first match wins, so when a name is in the table twice the earlier entry is used.
    for (auto& [n, d] : fields)
        if (n == name) return &d;
    return nullptr;
}

bool decodeField(const Json& v, bool& out, FieldContext&) { return readJsonValue(v, out); }
bool decodeField(const Json& v, int& out, FieldContext&) { return readJsonValue(v, out); }
bool decodeField(const Json& v, float& out, FieldContext&) { return readJsonValue(v, out); }
bool decodeField(const Json& v, double& out, FieldContext&) { return readJsonValue(v, out); }
bool decodeField(const Json& v, std::string& out, FieldContext&) { return readJsonValue(v, out); }

// out needs room for max floats. Elements the array lacks keep what the caller put there, which
// gives a two-number Vec3 its z of 0 and a three-number colour its alpha of 1. A failure can leave
// out partly filled, so callers pass a local array and copy it only on success.
static bool numbers(const Json& v, std::size_t min, std::size_t max, float* out) {
    if (!v.is_array() || v.size() < min || v.size() > max) return false;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!readJsonValue(v[i], out[i])) return false;
    return true;
}

bool decodeField(const Json& v, Vec2& out, FieldContext&) {
    float f[2];
    if (!numbers(v, 2, 2, f)) return false;
    out = {f[0], f[1]};
    return true;
}

bool decodeField(const Json& v, Vec3& out, FieldContext&) {
    float f[3] = {0, 0, 0};
    if (!numbers(v, 2, 3, f)) return false;
    out = {f[0], f[1], f[2]};
    return true;
}

bool decodeField(const Json& v, Quat& out, FieldContext& ctx) {
    Vec3 euler;
    // Goes through the Vec3 decoder, so two angles are enough and the third is then 0.
    if (!decodeField(v, euler, ctx)) return false;
    out = Quat::euler(euler);
    return true;
}

bool decodeField(const Json& v, Color& out, FieldContext&) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        unsigned channels[4] = {0, 0, 0, 255};
        // Each step reads two hex digits: for #FF8000, i = 1, 3, 5 sets channels 0, 1, 2 to 255,
        // 128 and 0, and alpha keeps its 255. With nine characters, i = 7 sets alpha as well.
        for (std::size_t i = 1; i < s.size(); i += 2) {
            unsigned value = 0;
            for (std::size_t j = i; j < i + 2; ++j) {
                char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[j])));
                int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
                if (d < 0) return false;
                value = value * 16 + static_cast<unsigned>(d);
            }
            channels[(i - 1) / 2] = value;
        }
        out = {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
        return true;
    }
    float f[4] = {1, 1, 1, 1};
    if (!numbers(v, 3, 4, f)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

std::optional<std::size_t> arrayLength(const Json& v) {
    if (!v.is_array()) return std::nullopt;
    return v.size();
}

const Json& arrayElement(const Json& v, std::size_t i) { return v[i]; }

bool decodeRecord(const Json& v, FieldContext& ctx, const FieldTable& table, void* target) {
    if (!v.is_object()) return false;
    // Bad fields are logged one by one and do not make the record fail; only a value that is not
    // an object does. Fields without a key in the JSON keep their values.
    for (auto& [key, value] : v.items()) decodeNamedField(table, target, key, value, ctx);
    return true;
}

void decodeNamedField(const FieldTable& table, void* target, std::string_view key, const Json& value,
                      FieldContext& ctx) {
    // The outer name is put back at the end so that the next field starts from the same prefix. A
    // field "size" inside "style" is reported as "style.size".
    const std::string outer = ctx.field;
    ctx.field = outer.empty() ? std::string(key) : outer + "." + std::string(key);
    const FieldDecoder* decode = table.find(key);
    if (!decode) ctx.error("unknown field \"" + ctx.field + "\"");
    else if (!(*decode)(target, value, ctx))
        ctx.error("field \"" + ctx.field + "\" has a value of the wrong kind: " + value.dump());
    ctx.field = outer;
}

bool decodeReferencePath(const Json& v, std::string& path) {
    // An empty path means no reference, so "@" alone becomes "/" to stay distinct from null.
    // "@a/b" gives "a/b".
    if (v.is_null()) {
        path.clear();
        return true;
    }
    if (!v.is_string()) return false;
    const std::string s = v.get<std::string>();
    if (s.empty() || s[0] != '@') return false;
    path = s.substr(1);
    if (path.empty()) path = "/";  // the asset's root
    return true;
}

bool decodeEnum(const Json& v, std::span<const char* const> names, int& out) {
    // A number is read directly, without looking at names. A string gives its position, so the
    // second name gives 1. An enum without EnumNames passes an empty list, and then no string
    // fits.
    if (v.is_number()) return readJsonValue(v, out);
    if (!v.is_string()) return false;
    const std::string s = v.get<std::string>();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (s == names[i]) {
            out = static_cast<int>(i);
            return true;
        }
    return false;
}

bool decodeAssetPath(const Json& v, std::string& path) {
    // The caller clears its field on an empty path, so null and an empty string both mean no
    // asset.
    if (v.is_null()) {
        path.clear();
        return true;
    }
    if (!v.is_string()) return false;
    path = v.get<std::string>();
    return true;
}

}  // namespace engine
