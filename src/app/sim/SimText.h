#pragma once
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace sim {

// Whole text as a number of type T, or nothing.
template <class T>
std::optional<T> parseInteger(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> parseNumber(std::string_view text);             // finite
std::optional<double> parseSeconds(std::string_view text);            // finite, not negative
std::optional<std::pair<int, int>> parseSize(std::string_view text);  // "WxH", both at least 1
// One event, one line: line breaks inside a text are written as \n.
std::string oneLine(std::string_view text);

}  // namespace sim
