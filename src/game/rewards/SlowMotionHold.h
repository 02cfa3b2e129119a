#pragma once

namespace game {

// Holds the game behind a lucky-bag panel at 1 % speed. Holds nest: the
// speed the game had before the first one comes back when the last is let
// go, so a bag opened over a paused level leaves it paused.
class SlowMotionHold {
public:
    static constexpr float kSlowScale = 0.01f;

    SlowMotionHold() = default;
    SlowMotionHold(const SlowMotionHold&) = delete;
    SlowMotionHold& operator=(const SlowMotionHold&) = delete;

    // Each does something only once until the other is called.
    void hold();
    void release();

private:
    bool holding_ = false;
};

}  // namespace game
