/*
 * Starts two endless tweens on the icon, one for size and one for rotation, and keeps no handle to
 * them: the shared id is what names them afterwards.
 */
#include "game/rewards/FDGameobject.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

using engine::Tweens;

ENGINE_REGISTER_COMPONENT(FDGameobject);

void FDGameobject::fields(engine::FieldSet<FDGameobject>& f) {
    f.field("Rate", &FDGameobject::Rate)
        .field("btnTime", &FDGameobject::btnTime)
        .field("rotateDuration", &FDGameobject::rotateDuration);
}

void FDGameobject::start() {
    // Read before the next line overwrites it, since the pulse's target is computed from it: a
    // scale of 1 with the default Rate aims at 1.15.
    BaseScale = transform().localScale();
    transform().setLocalScale({1, 1, 1});
    // Two endless tweens side by side (one id) rather than one sequence:
    // their loops differ.
    Tweens::scale(transform(), BaseScale * Rate, btnTime)
        .ease(engine::Ease::Linear)
        .loops(engine::kEndlessLoops, engine::LoopType::Yoyo)
        .unscaled()
        .id("FDGameobject");
    // A full turn ends where it began, so Restart shows no jump; the pulse needs Yoyo because
    // restarting would snap its size back. At 5 seconds a turn this is 72 degrees a second.
    Tweens::rotateBy(transform(), {0, 0, 360}, rotateDuration)
        .ease(engine::Ease::Linear)
        .loops(engine::kEndlessLoops, engine::LoopType::Restart)
        .unscaled()
        .id("FDGameobject");
}

}  // namespace game
