#pragma once
#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {

// JSON text to a value; a discarded value when it is not JSON. Every reader
// of JSON goes through this one input type: each other type instantiates
// nlohmann's whole parser again (kilobytes of the web download).
inline nlohmann::json parseJson(std::string_view text) { return nlohmann::json::parse(text, nullptr, false); }

}  // namespace engine
