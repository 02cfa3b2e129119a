/*
 * Turns raw 32-bit generator draws into integers and floats by plain arithmetic.
 */
#include "engine/core/Random.h"

namespace engine {

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, as the span can exceed the range of int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    // For a span of 6, limit is 4294967292; the four draws from there up would favour remainders 0
    // to 3 and are redrawn.
    std::uint64_t draw;
    do draw = gen_();
    while (draw >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

// The top 24 bits fit a float exactly; dividing by 2^24 - 1 makes 1 reachable.
float Random::value() { return static_cast<float>(gen_() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::range(float min, float maxInclusive) { return min + (maxInclusive - min) * value(); }

}  // namespace engine
