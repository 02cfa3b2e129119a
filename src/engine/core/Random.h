#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one seedable random source. Draws are computed here rather than with
// the standard distributions, whose results differ between standard
// libraries, so a seed replays the same way natively and on the web.
class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : gen_(seed) {}
    void seed(std::uint32_t s) { gen_.seed(s); }
    // Integer in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive);
    // Float in [min, maxInclusive].
    float range(float min, float maxInclusive);
    // Float in [0, 1].
    float value();

private:
    std::mt19937 gen_;
};

}  // namespace engine
