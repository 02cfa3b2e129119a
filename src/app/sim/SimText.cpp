/*
 * Strict parsers for option and script text, where a value counts only if the whole text is used
 * up, so a leading space or a trailing letter gives nothing.
 */
#include "SimText.h"

#include <cmath>

namespace sim {

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // from_chars also reads "inf" and "nan", which pass the check above.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> parseSeconds(std::string_view text) {
    auto value = parseNumber(text);
    if (!value || *value < 0) return std::nullopt;
    return value;
}

std::optional<std::pair<int, int>> parseSize(std::string_view text) {
    // Splits at the first x: 800x600 gives 800 and 600, while 800x600x2 fails because "600x2" is
    // not an integer.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto w = parseInteger<int>(text.substr(0, x));
    auto h = parseInteger<int>(text.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1) return std::nullopt;
    return std::make_pair(*w, *h);
}

std::string oneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c != '\r') out += c;
    }
    return out;
}

}  // namespace sim
