#pragma once
#include "engine/assets/FieldSet.h"

namespace engine {

// Border widths in pixels of a nine-sliced picture: [left, bottom, right, top]
// in assets.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const Border&) const = default;
};

bool decodeField(const Json& v, Border& out, FieldContext& ctx);

}  // namespace engine
