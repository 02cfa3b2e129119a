/*
 * Compares two vectors component by component, so a failure names the axis that is off; the
 * tolerance applies to each axis, not to the distance.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace testing_support {

inline void expectNear(engine::Vec3 a, engine::Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace testing_support
