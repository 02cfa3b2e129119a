/*
 * Formats both components with two decimals, cutting the text at 63 characters.
 */
#include "engine/core/VectorText.h"

#include <cstdio>

namespace engine {

std::string toText(Vec2 v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return text;
}

}  // namespace engine
