#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

// A vector as log lines print it: "(120.50, 480.00)".
std::string toText(Vec2 v);

}  // namespace engine
