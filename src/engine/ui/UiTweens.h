#pragma once
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Slider;

// Tweens of widget properties; each dies quietly with its widget.
struct UiTweens {
    // Colour alpha of an image or text.
    static Tween fade(Graphic& g, float to, float seconds);
    // Alpha of an opacity group (and so of its whole subtree).
    static Tween fade(CanvasGroup& g, float to, float seconds);
    static Tween value(Slider& s, float to, float seconds);
};

}  // namespace engine
