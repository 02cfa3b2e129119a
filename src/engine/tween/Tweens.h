#pragma once
#include <string_view>

#include "engine/core/Function.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

enum class Axis { X, Y, Z };

// Makes tweens and sequences. Each plays once, on game time, with the
// OutQuad ease, and is killed when it finishes; its handle changes that.
// - A tween reads its start value when it first plays, not when it is made
//   (inside a sequence: when the sequence reaches it).
// - A tween made during a frame (in an update, a routine, a tween callback)
//   takes its first step in the next frame, so it ends `seconds` after the
//   frame it was made in (TweenSystem.h).
// - Transform tweens are bound to the transform and die quietly (no
//   callback) with its object; bind value tweens with owner().
// - A failing callback is logged and the frame goes on; a failing setter
//   also ends its tween.
//
//   Tweens::scale(button, 1.0f, 0.3f).ease(Ease::OutBounce).unscaled().onComplete(done);
//   Tweens::localMove(form, Axis::Y, -1100, 0.5f).ease(Ease::OutQuint).unscaled();
struct Tweens {
    static Tween scale(Transform& t, Vec3 to, float seconds);
    static Tween scale(Transform& t, float to, float seconds);
    // One axis of a position leaves the others to other tweens.
    static Tween localMove(Transform& t, Vec3 to, float seconds);
    static Tween localMove(Transform& t, Axis axis, float to, float seconds);
    // World position.
    static Tween move(Transform& t, Vec3 to, float seconds);
    static Tween move(Transform& t, Axis axis, float to, float seconds);
    // Local rotation to euler degrees, the shortest way (350 to 10 goes
    // through 0).
    static Tween rotate(Transform& t, Vec3 degrees, float seconds);
    // Local rotation by euler degrees about the object's own axes, any amount.
    static Tween rotateBy(Transform& t, Vec3 degrees, float seconds);
    // Shakes the scale by amount and returns to it: vibrato oscillations;
    // elasticity 0..1, how far it swings back past the start.
    static Tween punchScale(Transform& t, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);

    static Tween to(Function<float()> get, Function<void(float)> set, float to, float seconds);
    // Whole numbers from `from` to `to`, rounded to nearest.
    static Tween counter(int from, int to, float seconds, Function<void(int)> set);

    static Sequence sequence();

    // Every tween and sequence with this identifier (tweens inside a
    // sequence follow their sequence's).
    static void pause(std::string_view id);
    static void play(std::string_view id);
    static void kill(std::string_view id, bool complete = false);
};

}  // namespace engine
