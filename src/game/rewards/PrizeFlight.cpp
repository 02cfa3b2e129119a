/*
 * Animates a won prize as a staggered row of icon copies moving from the prize picture to a
 * counter. The first overload builds the copies under the UI canvas and gives each its own tween
 * sequence, which destroys the copy on arrival. The second picks the main panel's counter by kind
 * and passes no landing callback.
 */
#include "game/rewards/PrizeFlight.h"

#include <memory>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/MainPanel.h"
#include "game/ui/TipsPanel.h"
#include "game/ui/UIManagerK.h"

namespace game {

using engine::Tweens;
using engine::Vec3;

namespace {

constexpr int kCopies = 6;
constexpr float kFlightSeconds = 0.6f;
constexpr float kStagger = 0.06f;
constexpr float kIconSize = 96;

engine::GameObject& makeCopy(const engine::Image& prize, engine::GameObject& canvas, Vec3 at) {
    engine::GameObject& copy = engine::GameObject::attach(
        engine::GameObject::makeDetached("PrizeFlight", std::make_unique<engine::RectTransform>()), &canvas);
    // The cast holds because the object was created with a RectTransform just above.
    static_cast<engine::RectTransform&>(copy.transform()).setSizeDelta({kIconSize, kIconSize});
    auto& image = copy.addComponent<engine::Image>();
    image.sprite = prize.sprite;
    // The copies must not catch taps meant for the interface beneath them.
    image.raycastTarget = false;
    copy.transform().setPosition(at);
    return copy;
}

}  // namespace

void flyPrizeToCounter(const engine::Image& prize, engine::GameObject& counter, engine::Function<void()> landed) {
    engine::Transform* canvasTransform = UIManagerK::Instance().canvasTrans.get();
    // With no canvas or no sprite there is no flight, but landed still runs so that the caller's
    // follow-up is not lost.
    if (!canvasTransform || !prize.sprite) {
        if (landed) landed();
        return;
    }
    const Vec3 from = prize.transform().position();
    const Vec3 to = counter.transform().position();
    // The six completion handlers share one callback, and only the last copy's handler calls it.
    auto shared = std::make_shared<engine::Function<void()>>(std::move(landed));
    engine::Ref<engine::GameObject> target = &counter;
    for (int i = 0; i < kCopies; ++i) {
        // The copies start spread around the picture, at x offsets from -60 to 60 in steps of 24.
        engine::GameObject& copy = makeCopy(prize, canvasTransform->gameObject(), from + Vec3{(i - 2.5f) * 24, 0, 0});
        engine::Ref<engine::GameObject> copyRef = &copy;
        const bool last = i == kCopies - 1;
        // Copy 5 waits 0.3 s and flies 0.6 s, so it lands last, 0.9 s after the start. The delays
        // differ but the flight times are equal, which keeps the arrival order.
        Tweens::sequence()
            .appendInterval(kStagger * static_cast<float>(i))
            .append(Tweens::move(copy.transform(), to, kFlightSeconds).ease(engine::Ease::InOutCubic))
            .unscaled()
            .owner(copy)
            .onComplete([copyRef, target, shared, last] {
                engine::destroy(copyRef.get());
                if (!last) return;
                if (target) Tweens::punchScale(target->transform(), {0.15f, 0.15f, 0}, 0.3f).unscaled();
                if (*shared) (*shared)();
            });
    }
}

void flyPrizeToCounter(std::int32_t kind, const engine::Image& prize) {
    UIManagerK& ui = UIManagerK::Instance();
    if (!ui.isRegistered("MainPanel")) return;
    MainPanel* main = ui.GetPanel<MainPanel>();
    engine::Text* counter = kind == TipsPanel::kStamina ? main->brawns.get() : main->coins.get();
    if (counter && counter->gameObject().activeInHierarchy()) flyPrizeToCounter(prize, counter->gameObject(), {});
}

}  // namespace game
