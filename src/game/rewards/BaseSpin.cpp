/*
 * Draws a random duration, starts the derived class's DoSpin routine and counts frame time until
 * the duration is reached. update only lowers makeASpin then; it neither stops the routine nor
 * raises OnSpinCompleted.
 */
#include "game/rewards/BaseSpin.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace game {

void BaseSpin::fields(engine::FieldSet<BaseSpin>& f) {
    f.field("minTime", &BaseSpin::minTime).field("maxTime", &BaseSpin::maxTime).field("time", &BaseSpin::time);
}

void BaseSpin::MakeASpin() {
    randTime = engine::Engine::current().random().range(minTime, maxTime);
    cacheTime = 0;
    // Duration, timer and flag are all set before the routine starts, so DoSpin finds the new
    // spin's values from its first step.
    makeASpin = true;
    // A spin started again replaces the one running: one spin, one result.
    if (spinRoutine_) stopRoutine(spinRoutine_);
    spinRoutine_ = startRoutine(DoSpin());
}

void BaseSpin::update() {
    if (!makeASpin) return;
    cacheTime += engine::Time::deltaTime();
    if (cacheTime >= randTime) {
        makeASpin = false;
        cacheTime = 0;
    }
}

}  // namespace game
