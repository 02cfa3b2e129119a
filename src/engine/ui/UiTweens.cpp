/*
 * Builds each tween from a getter and a setter that hold the widget by reference, which is why
 * owner() has to tie the tween to that widget: neither lambda may run after it is gone.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace engine {

Tween UiTweens::fade(Graphic& g, float to, float seconds) {
    return Tweens::to([&g] { return g.color.a; }, [&g](float a) { g.color.a = a; }, to, seconds).owner(g);
}

Tween UiTweens::fade(CanvasGroup& g, float to, float seconds) {
    return Tweens::to([&g] { return g.alpha; }, [&g](float a) { g.alpha = a; }, to, seconds).owner(g);
}

Tween UiTweens::value(Slider& s, float to, float seconds) {
    return Tweens::to([&s] { return s.value(); }, [&s](float v) { s.setValue(v); }, to, seconds).owner(s);
}

}  // namespace engine
