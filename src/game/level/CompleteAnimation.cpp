/*
 * Plays a timed scene when its object is enabled, then reports an objective to GameManager. The
 * steps are chained by delayed calls: the fade starts at once, ShowAnimation runs 0.9 seconds
 * later, and TaskComplete follows 3.5 seconds after that.
 */
#include "game/level/CompleteAnimation.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/level/GameManager.h"
#include "game/level/VX_GameController.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CompleteAnimation);

namespace {

constexpr float kAnimationDelay = 0.9f;
constexpr float kWalkSeconds = 5;
// Counted from the start of the walk and shorter than it, so the objective is reported 3.5 seconds
// into the 5 second move.
constexpr float kCompleteDelay = 3.5f;

}  // namespace

void CompleteAnimation::fields(engine::FieldSet<CompleteAnimation>& f) {
    f.field("customer", &CompleteAnimation::customer)
        .field("startPosition", &CompleteAnimation::startPosition)
        .field("endPosition", &CompleteAnimation::endPosition);
}

void CompleteAnimation::onEnable() {
    engine::Log::info("Objective Enabled");
    if (VX_GameController* controller = VX_GameController::instance.get()) controller->FadeNow();
    // FadeNow keeps the fader up for 1.5 seconds, so at 0.9 the customer is placed while it still
    // shows.
    invoke("ShowAnimation", kAnimationDelay, [this] { ShowAnimation(); });
}

void CompleteAnimation::ShowAnimation() {
    engine::Log::info("In Animation");
    if (customer && startPosition && endPosition) {
        // Placed and turned before being shown, so the customer does not appear at its old spot.
        customer->transform().setPosition(startPosition->position());
        customer->transform().setRotation(startPosition->rotation());
        customer->setActive(true);
        engine::Tweens::move(customer->transform(), endPosition->position(), kWalkSeconds);
    }
    // Outside the check above: a scene with no customer or points still reports its objective, or
    // the level could not be finished.
    invoke("CompleteLevel", kCompleteDelay, [] {
        engine::Log::info("In Task Complete");
        GameManager::Instance().TaskComplete();
    });
}

}  // namespace game
