/*
 * Slows the game while at least one hold is out. The count and the scale to restore are shared by
 * all holders; holding_ keeps each object from counting twice.
 */
#include "game/rewards/SlowMotionHold.h"

#include "engine/core/Time.h"
#include "game/progress/ProcessInstance.h"

namespace game {

namespace {

struct Holders {
    int count = 0;
    float resumeScale = 1;
};

}  // namespace

void SlowMotionHold::hold() {
    if (holding_) return;
    holding_ = true;
    Holders& holders = ProcessInstance<Holders>::get();
    // Only the first hold reads the scale; a later one would read the slowed value and restore
    // that.
    if (holders.count++ == 0) holders.resumeScale = engine::Time::timeScale();
    engine::Time::setTimeScale(kSlowScale);
}

void SlowMotionHold::release() {
    if (!holding_) return;
    holding_ = false;
    Holders& holders = ProcessInstance<Holders>::get();
    if (--holders.count == 0) engine::Time::setTimeScale(holders.resumeScale);
}

}  // namespace game
