#pragma once
#include <string>

namespace game {

// The shortest general decimal text that reads back as the same float:
// "0", "1.5", "0.01", "1920", "1e+25". (The web's C++ library has no float to_chars.)
std::string shortestDecimal(float value);

}  // namespace game
