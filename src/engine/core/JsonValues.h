#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

// Strict reads of one JSON value, shared by everything that reads JSON from
// files or from the host: true with `out` set when the value has that type
// and fits it exactly, false with `out` untouched otherwise.
// - Integers take signed and unsigned JSON integers within the type's range;
//   a number with a fraction or an exponent ("2.5", "1e3") is no integer.
// - Floating types take any JSON number that stays finite in the type.
bool readJsonValue(const nlohmann::json& v, bool& out);
bool readJsonValue(const nlohmann::json& v, std::int32_t& out);
bool readJsonValue(const nlohmann::json& v, std::int64_t& out);
bool readJsonValue(const nlohmann::json& v, float& out);
bool readJsonValue(const nlohmann::json& v, double& out);
bool readJsonValue(const nlohmann::json& v, std::string& out);

}  // namespace engine
