#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace host_test {

// A PNG of one colour, encoded here so tests can send real pictures.
std::string pngBytes(int width, int height, std::uint32_t rgba = 0x336699ff);
std::string base64(std::string_view bytes);

}  // namespace host_test
