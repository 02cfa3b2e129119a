#pragma once

namespace engine {

class Engine;

// Drives the engine without a window: fixed 1/60 s frames by default, as the
// tests and the simulator use.
class HeadlessDriver {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit HeadlessDriver(Engine& engine, double frameSeconds = kFrame)
        : engine_(engine), frame_(frameSeconds) {}
    void frames(int count);
    // Runs whole frames until at least `seconds` of real time have passed.
    void run(double seconds);
    double frameSeconds() const { return frame_; }

private:
    Engine& engine_;
    double frame_;
    double debt_ = 0;
};

}  // namespace engine
