#include "game/rewards/PrizeFlight.h"

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/MainPanel.h"
#include "game/ui/TipsPanel.h"
#include "game/ui/UIManagerK.h"

namespace game {

namespace {
constexpr float kFlightSeconds = 0.6f;
constexpr float kLandingScale = 0.45f;
}  // namespace

void flyPrizeToCounter(std::int32_t kind, const engine::Image& from) {
    UIManagerK& ui = UIManagerK::Instance();
    if (!ui.isRegistered("MainPanel") || !ui.canvasTrans) return;
    MainPanel* main = ui.GetPanel<MainPanel>();
    engine::Text* counter = kind == TipsPanel::kStamina ? main->brawns.get() : main->coins.get();
    if (!counter || !counter->gameObject().activeInHierarchy()) return;

    engine::GameObject* flight = engine::instantiate("Prefabs/PrizeFlight", &ui.canvasTrans->gameObject());
    auto* image = flight ? flight->getComponent<engine::Image>() : nullptr;
    auto* rect = flight ? dynamic_cast<engine::RectTransform*>(&flight->transform()) : nullptr;
    if (!image || !rect) {
        if (flight) engine::destroy(flight);
        return;
    }
    image->sprite = from.sprite;
    if (auto* source = dynamic_cast<const engine::RectTransform*>(&from.transform()))
        rect->setSizeDelta(source->size());
    flight->transform().setPosition(from.transform().position());
    engine::Tweens::move(flight->transform(), counter->transform().position(), kFlightSeconds).ease(engine::Ease::InOutCubic).unscaled();
    engine::Tweens::scale(flight->transform(), kLandingScale, kFlightSeconds)
        .unscaled()
        .onComplete([handle = engine::Ref<engine::GameObject>(flight)] {
            if (handle) engine::destroy(handle.get());
        });
}

}  // namespace game
