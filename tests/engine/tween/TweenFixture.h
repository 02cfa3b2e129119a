/*
 * Gives the tween tests a linear float tween, a transform on a fresh object, and a way to run the
 * engine for a time in seconds.
 */
#pragma once
#include <cmath>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace tween_test {

// A linear tween of a plain float.
inline engine::Tween linear(float& value, float to, float seconds) {
    // The lambdas keep a reference, so the float must outlive the tween.
    return engine::Tweens::to([&value] { return value; }, [&value](float v) { value = v; }, to, seconds)
        .ease(engine::Ease::Linear);
}

inline engine::Transform& makeTransform(const char* name = "Target") {
    return engine::GameObject::create(name).transform();
}

// Frames of 1/60 s.
class TweenTest : public testing_support::EngineTest {
protected:
    // Rounds to the nearest frame, as truncation could drop one.
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }
};

}  // namespace tween_test
