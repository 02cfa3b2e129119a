#include "engine/ui/Border.h"

#include <nlohmann/json.hpp>

namespace engine {

bool decodeField(const Json& v, Border& out, FieldContext&) {
    if (!v.is_array() || v.size() != 4) return false;
    for (const Json& e : v)
        if (!e.is_number() || e.get<float>() < 0) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    return true;
}

}  // namespace engine
