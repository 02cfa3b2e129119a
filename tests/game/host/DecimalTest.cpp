/*
 * Checks that a float is written with as few digits as still identify it: each row's text is
 * compared exactly, then parsed again with strtof, which must give back the very same float.
 */
#include "game/host/Decimal.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(ShortestDecimal, FewestDigitsThatReadBackInPlainNotation) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {{0, "0"},          {1, "1"},          {0.01f, "0.01"},
                 {1.5f, "1.5"},     {0.25f, "0.25"},   {1920, "1920"},
                 {-3.75f, "-3.75"}, {0.1f, "0.1"},     {16777216, "16777216"},
                 {1e25f, "1e+25"},  {1e-10f, "1e-10"}, {3.4028235e38f, "3.4028235e+38"}};
    for (auto& c : cases) {
        EXPECT_EQ(game::shortestDecimal(c.value), c.text);
        EXPECT_EQ(std::strtof(game::shortestDecimal(c.value).c_str(), nullptr), c.value);
    }
}

}  // namespace
