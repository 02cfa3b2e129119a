/*
 * Turns the page's text for one touch into typed fields. parseTouchEvent splits the text at its
 * commas, then parses the parts in order and stops at the first bad one, so one error names one
 * part. The caller tells three outcomes apart: an event, an error, or neither when the number of
 * parts is not four.
 */
#include "game/input/TouchEventText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace game {
namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The whole part must be the number; a leading "+" is allowed, as the page's
// numbers may carry one.
std::string_view numberText(std::string_view part) {
    part = trimmed(part);
    // std::from_chars takes no leading plus, so "+5" becomes "5". In "+-5" the plus stays, or the
    // text would pass as -5; a lone "+" stays too and fails to parse.
    if (part.size() > 1 && part.front() == '+' && part[1] != '-') part.remove_prefix(1);
    return part;
}

template <class T>
bool parseNumber(std::string_view part, T& out) {
    part = numberText(part);
    const char* end = part.data() + part.size();
    auto [stop, ec] = std::from_chars(part.data(), end, out);
    // Stopping short of the end rejects "12abc", and ec rejects values too large for T.
    return ec == std::errc{} && stop == end && !part.empty();
}

// strtof: the web's C++ library has no float from_chars. Only a finite
// number is taken.
bool parseNumber(std::string_view part, float& out) {
    // strtof needs a terminating null, which a view into the middle of the text does not have,
    // hence the copy.
    const std::string text(numberText(part));
    if (text.empty()) return false;
    char* stop = nullptr;
    out = std::strtof(text.c_str(), &stop);
    // A value such as "1e40" overflows to infinity here and is refused.
    return stop == text.c_str() + text.size() && std::isfinite(out);
}

std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> parts;
    // Empty parts are kept: "1,2,,4" gives four parts and an empty text gives one. The views point
    // into the caller's text and must not outlive it.
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

std::string quoted(std::string_view part) { return "\"" + std::string(trimmed(part)) + "\""; }

}  // namespace

ParsedTouchEvent parseTouchEvent(std::string_view text) {
    const std::vector<std::string_view> parts = split(text);
    ParsedTouchEvent parsed;
    parsed.fieldCount = parts.size();
    // Both event and error stay empty here; fieldCount is what tells the caller why.
    if (parts.size() != 4) return parsed;
    TouchEventFields e;
    if (!parseNumber(parts[0], e.identifier)) {
        parsed.error = "identifier " + quoted(parts[0]) + " is not a 32-bit integer";
    } else if (!parseNumber(parts[1], e.x)) {
        parsed.error = "x " + quoted(parts[1]) + " is not a finite number";
    } else if (!parseNumber(parts[2], e.y)) {
        parsed.error = "y " + quoted(parts[2]) + " is not a finite number";
    } else if (!parseNumber(parts[3], e.timestamp)) {
        parsed.error = "time stamp " + quoted(parts[3]) + " is not a 64-bit integer";
    } else {
        parsed.event = e;
    }
    return parsed;
}

}  // namespace game
