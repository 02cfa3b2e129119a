#pragma once
#include <cstdint>
#include <vector>

namespace engine {

inline constexpr int kBlobShadowSize = 64;

// Alpha of a soft round shadow: dark in the middle, fading smoothly to
// nothing at the edge of the square. Rows from the top.
std::vector<std::uint8_t> blobShadowTexture(int size);

}  // namespace engine
