#pragma once
#include <cstdint>

namespace engine {
class Image;
}

namespace game {

// A copy of the prize's picture flies from where it was shown to the main
// panel's counter of that kind (coins or stamina), shrinking on the way, and
// is gone when it lands. Nothing flies when the main panel is not shown.
void flyPrizeToCounter(std::int32_t kind, const engine::Image& from);

}  // namespace game
