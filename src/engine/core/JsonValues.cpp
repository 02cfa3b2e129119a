#include "engine/core/JsonValues.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// JSON integers are held as signed or unsigned 64 bits; reading the unsigned
// ones as signed would wrap the largest to negative numbers.
template <class Int>
bool readInteger(const nlohmann::json& v, Int& out) {
    using Limits = std::numeric_limits<Int>;
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(Limits::max())) return false;
        out = static_cast<Int>(u);
        return true;
    }
    if (!v.is_number_integer()) return false;
    const auto i = v.get<std::int64_t>();
    if (i < Limits::min() || i > Limits::max()) return false;
    out = static_cast<Int>(i);
    return true;
}

}  // namespace

bool readJsonValue(const nlohmann::json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool readJsonValue(const nlohmann::json& v, std::int32_t& out) { return readInteger(v, out); }
bool readJsonValue(const nlohmann::json& v, std::int64_t& out) { return readInteger(v, out); }

bool readJsonValue(const nlohmann::json& v, double& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d)) return false;
    out = d;
    return true;
}

bool readJsonValue(const nlohmann::json& v, float& out) {
    double d = 0;
    if (!readJsonValue(v, d)) return false;
    // Numbers up to half a step past the largest float still round to it
    // ("3.4028235e38" is how many writers print it); from there on they
    // would be infinite.
    constexpr double kFloatLimit = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
    if (!(std::fabs(d) < kFloatLimit)) return false;
    out = static_cast<float>(d);
    return true;
}

bool readJsonValue(const nlohmann::json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

}  // namespace engine
