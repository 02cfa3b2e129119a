#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// One touch event from the page: "identifier,x,y,timestamp".
struct TouchEventFields {
    int identifier = 0;
    float x = 0, y = 0;
    std::int64_t timestamp = 0;
};

struct ParsedTouchEvent {
    std::size_t fieldCount = 0;             // the text's comma-separated parts
    std::optional<TouchEventFields> event;  // when there are four that parse
    std::string error;                      // why four parts did not parse
};

// Each part may have spaces around it; x and y must be finite, so no NaN
// or infinity reaches the widgets' hit tests.
ParsedTouchEvent parseTouchEvent(std::string_view text);

}  // namespace game
