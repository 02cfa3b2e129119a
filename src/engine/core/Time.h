#pragma once
#include <cstdint>

namespace engine {

// The frame clock. Game time follows the global time scale; unscaled time is
// the real time between frames (capped, so a stalled tab does not jump).
struct FrameTime {
    static constexpr double kMaxRealDelta = 1.0 / 3.0;
    static constexpr float kFixedDelta = 0.02f;

    double time = 0;           // game seconds since start
    double unscaledTime = 0;   // real seconds since start
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

// Static view of the current engine's frame clock, for game code.
struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return FrameTime::kFixedDelta; }
    static double time();
    static double unscaledTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static std::int64_t frameCount();
};

}  // namespace engine
