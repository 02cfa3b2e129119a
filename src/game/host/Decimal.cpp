#include "game/host/Decimal.h"

#include <cstdio>
#include <cstdlib>

namespace game {

std::string shortestDecimal(float value) {
    char buffer[32];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

}  // namespace game
