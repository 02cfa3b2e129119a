#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

// A button that pulses, in real time. Every pulsing button shares the tween
// identifier kTweenId, so touching one holds the pulse of all of them until
// the pointer is released or leaves.
class ButtonAnime final : public engine::Component,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    static constexpr const char* kTweenId = "btnAnime";

    float Rate = 1.15f;     // peak scale relative to BaseScale
    float btnTime = 0.25f;  // one half-pulse, and the press bounce
    engine::Vec3 BaseScale{1, 1, 1};
    engine::Sequence sequence;

    static void fields(engine::FieldSet<ButtonAnime>& f);

    void onPointerEnter(const engine::PointerEventData& e) override;
    void onPointerExit(const engine::PointerEventData& e) override;
    void onPointerDown(const engine::PointerEventData& e) override;
    void onPointerUp(const engine::PointerEventData& e) override;

protected:
    void start() override;
};

// An ad button that rocks to 20 degrees and back, in real time.
class AdBtnAnime final : public engine::Component {
public:
    float fadeTime = 1.0f;  // one half-cycle

    static void fields(engine::FieldSet<AdBtnAnime>& f);

protected:
    void start() override;
};

}  // namespace game
