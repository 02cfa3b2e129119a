#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Triangles of a fan over count vertices from first: (first, i, i + 1).
inline void appendFanIndices(std::vector<std::uint16_t>& indices, std::size_t first, std::size_t count) {
    for (std::size_t i = 1; i + 1 < count; ++i)
        indices.insert(indices.end(), {static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(first + i),
                                       static_cast<std::uint16_t>(first + i + 1)});
}

}  // namespace engine
