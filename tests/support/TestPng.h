#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// PNG bytes of RGBA pixels, rows from the top: pictures for tests, encoded
// here so no test needs a file.
std::string encodePng(int width, int height, const std::vector<std::uint8_t>& rgba);
// The same as a JPEG (its alpha dropped).
std::string encodeJpeg(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace testing_support
