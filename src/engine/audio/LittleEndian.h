#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// The unsigned number of size bytes (at most 8) stored least significant
// first at bytes[at], as WAV and Ogg files keep their fields.
inline std::uint64_t readLittleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint64_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

}  // namespace engine
