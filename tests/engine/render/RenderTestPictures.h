#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace testing_support {

// A 20 × 12 atlas page "Test/atlas" with two entries: "Test/framed" (12 × 12,
// a 2-pixel yellow frame round magenta, sliced 2 on every side) and
// "Test/green" (8 × 8 green, right of it).
void addTestAtlas(engine::Engine& engine);

}  // namespace testing_support
