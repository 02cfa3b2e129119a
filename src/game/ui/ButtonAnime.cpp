/*
 * Runs two endless back-and-forth tweens: a scale pulse that pointer events pause and resume, and
 * a rocking rotation that ignores the pointer.
 */
#include "game/ui/ButtonAnime.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

using engine::Tweens;

ENGINE_REGISTER_COMPONENT(ButtonAnime);
ENGINE_REGISTER_COMPONENT(AdBtnAnime);

void ButtonAnime::fields(engine::FieldSet<ButtonAnime>& f) {
    f.field("Rate", &ButtonAnime::Rate).field("btnTime", &ButtonAnime::btnTime);
}

void ButtonAnime::start() {
    // Read before the next line overwrites it. The pulse then swings between 1 and BaseScale *
    // Rate: 1 to 1.15 for a BaseScale of 1, 1 to 2.3 for a BaseScale of 2.
    BaseScale = transform().localScale();
    transform().setLocalScale({1, 1, 1});
    sequence = Tweens::sequence()
                   .append(Tweens::scale(transform(), BaseScale * Rate, btnTime).ease(engine::Ease::Linear))
                   .loops(engine::kEndlessLoops, engine::LoopType::Yoyo)
                   .unscaled()
                   .id(kTweenId)
                   .owner(*this);
}

void ButtonAnime::onPointerEnter(const engine::PointerEventData&) { Tweens::pause(kTweenId); }

void ButtonAnime::onPointerExit(const engine::PointerEventData&) { Tweens::play(kTweenId); }

void ButtonAnime::onPointerDown(const engine::PointerEventData&) {
    Tweens::pause(kTweenId);
    // The pulse is paused first so that two tweens don't drive the same scale. This one carries no
    // kTweenId, so pausing the pulses doesn't hold it.
    Tweens::scale(transform(), BaseScale, btnTime).ease(engine::Ease::OutBounce).unscaled();
}

void ButtonAnime::onPointerUp(const engine::PointerEventData&) { Tweens::play(kTweenId); }

void AdBtnAnime::fields(engine::FieldSet<AdBtnAnime>& f) { f.field("fadeTime", &AdBtnAnime::fadeTime); }

void AdBtnAnime::start() {
    Tweens::sequence()
        .append(Tweens::rotate(transform(), {0, 0, 20}, fadeTime).ease(engine::Ease::Linear))
        .loops(engine::kEndlessLoops, engine::LoopType::Yoyo)
        .unscaled()
        .owner(*this);
}

}  // namespace game
