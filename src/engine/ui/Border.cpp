/*
 * Decodes a border from a JSON array of exactly four non-negative numbers, writing the result only
 * when all four pass.
 */
#include "engine/ui/Border.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"

namespace engine {

bool decodeField(const Json& v, Border& out, FieldContext&) {
    if (!v.is_array() || v.size() != 4) return false;
    float f[4];
    for (std::size_t i = 0; i < 4; ++i)
        if (!readJsonValue(v[i], f[i]) || f[i] < 0) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

}  // namespace engine
