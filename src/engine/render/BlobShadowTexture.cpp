#include "engine/render/BlobShadowTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<std::uint8_t> blobShadowTexture(int size) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1;
            const float t = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            const float a = t * t * (3 - 2 * t);  // smoothstep: no visible rim
            out[static_cast<std::size_t>(y * size + x)] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    return out;
}

}  // namespace engine
