/*
 * Checks fitScreen against a 1920 x 1080 design with a camera size of 5: screens narrower than the
 * design get match 0 and a larger size, the others match 1 and size 5.
 */
#include "game/host/ScreenFit.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenFit, NarrowScreensMatchWidthAndWidenTheCamera) {
    struct Case {
        int width, height;
        float match, size;
    } cases[] = {
        {1080, 2400, 0, 5 * (1920.0f / 1080) / (1080.0f / 2400)},  // a tall phone: about 19.75
        {2400, 1080, 1, 5},                                         // wider than the design
        {1920, 1080, 1, 5},                                         // the design itself
        {1440, 1080, 0, 5 * (1920.0f / 1080) / (1440.0f / 1080)},   // 4:3
    };
    for (auto& c : cases) {
        const game::ScreenFit fit = game::fitScreen(1920, 1080, c.width, c.height, 5);
        EXPECT_EQ(fit.match, c.match) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(fit.orthographicSize, c.size) << c.width << "x" << c.height;
    }
    // 5 * 1.7778 / 0.45 is about 19.753; the literal number checks the result without the formula
    // used in the table.
    EXPECT_NEAR(game::fitScreen(1920, 1080, 1080, 2400, 5).orthographicSize, 19.75f, 0.01f);
}

}  // namespace
