/*
 * Drops tappable bags from a list of spawn points until a countdown runs out. start launches two
 * routines that share time: TimeDown lowers it, and Rain keeps making bags while it is at least 1.
 * InitBtn places a bag and leaves its end point in DownLine, which BtnRain or BtnDownRain must use
 * before the next bag overwrites it. The bags hang under the UI canvas when there is one, not
 * under this object, so buttons keeps handles for clearing them.
 */
#include "game/rewards/RainAnime.h"

#include <algorithm>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/rewards/FDYPanel.h"
#include "game/ui/UIManagerK.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Tweens;

ENGINE_REGISTER_COMPONENT(RainAnime);

void RainAnime::fields(engine::FieldSet<RainAnime>& f) {
    f.field("downPostions", &RainAnime::downPostions)
        .field("italicPostions", &RainAnime::italicPostions)
        .field("timeText", &RainAnime::timeText)
        .field("minDownSpeed", &RainAnime::minDownSpeed)
        .field("maxDownSpeed", &RainAnime::maxDownSpeed)
        .field("createSpeed", &RainAnime::createSpeed)
        .field("time", &RainAnime::time)
        .field("DidLine", &RainAnime::DidLine)
        .field("DownType", &RainAnime::DownType);
}

void RainAnime::start() {
    startRoutine(Rain());
    startRoutine(TimeDown());
}

GameObject* RainAnime::InitBtn() {
    const std::vector<engine::Vec3>& points = DownType ? italicPostions : downPostions;
    if (points.empty()) {
        engine::Log::error(gameObject().path() + " (RainAnime): no spawn points for the rain");
        return nullptr;
    }
    engine::Transform* canvas = UIManagerK::Instance().canvasTrans.get();
    GameObject* bag = engine::instantiate(kBagPrefab, canvas ? &canvas->gameObject() : nullptr);
    if (!bag) return nullptr;
    engine::Random& random = engine::Engine::current().random();
    const float s = random.range(0.8f, 1.2f);
    // z stays 1: a flat scale would leave the bag's transform without an inverse for hit tests.
    bag->transform().setLocalScale({s, s, 1});
    // index grows with each pass of Rain and wraps here: with 5 points, the values 0 to 4 are
    // followed by 0.
    if (index >= static_cast<std::int32_t>(points.size())) index = 0;
    bag->transform().setLocalPosition(points[static_cast<std::size_t>(index)]);
    Ref<GameObject> bagRef = bag;
    Ref<RainAnime> self = this;
    if (auto* button = bag->getComponent<engine::Button>())
        button->onClick.subscribe(*button, [bagRef, self] {
            UIManagerK& ui = UIManagerK::Instance();
            if (ui.isRegistered("FDYPanel"))
                if (FDYPanel* panel = ui.GetPanel<FDYPanel>()) panel->OnBtnClick();
            // The bag can outlive this component, so a tap still removes it when self is gone.
            if (self) self->DieBtn(bagRef.get());
            else engine::destroy(bagRef.get());
        });
    const engine::Vec3 at = bag->transform().localPosition();
    // A bag at (300, 700) with DidLine 1400 gets the end point (-1100, -700). The straight fall
    // uses just the y.
    DownLine = {at.x - DidLine, at.y - DidLine, 0};
    // Tapped bags and landed slanted ones are destroyed without leaving the list, so their empty
    // handles are swept out here.
    std::erase_if(buttons, [](const Ref<GameObject>& b) { return !b; });
    buttons.push_back(bagRef);
    return bag;
}

void RainAnime::DieBtn(GameObject* bag) { engine::destroy(bag); }

void RainAnime::ClearBtn() {
    for (const Ref<GameObject>& bag : buttons) engine::destroy(bag.get());
    buttons.clear();
}

// The routines stop first so that no new bag follows the clearing. This also ends TimeDown, so
// hiding the panel is left to the caller.
void RainAnime::StopRain() {
    stopAllRoutines();
    ClearBtn();
}

float RainAnime::drawFallTime() const { return engine::Engine::current().random().range(minDownSpeed, maxDownSpeed); }

engine::Routine RainAnime::Rain() {
    while (time >= 1) {
        if (GameObject* bag = InitBtn()) {
            if (DownType) BtnRain(*bag);
            else BtnDownRain(*bag);
        }
        ++index;
        co_await engine::WaitForSecondsRealtime{createSpeed};
    }
}

void RainAnime::BtnRain(GameObject& bag) {
    Ref<GameObject> bagRef = &bag;
    Tweens::localMove(bag.transform(), DownLine, drawFallTime())
        .ease(engine::Ease::Linear)
        .unscaled()
        .onComplete([bagRef] { engine::destroy(bagRef.get()); });
}

void RainAnime::BtnDownRain(GameObject& bag) {
    Ref<GameObject> bagRef = &bag;
    Ref<RainAnime> self = this;
    Tweens::localMove(bag.transform(), engine::Axis::Y, DownLine.y, drawFallTime())
        .ease(engine::Ease::Linear)
        .unscaled()
        .onComplete([bagRef, self] {
            if (self) std::erase(self->buttons, bagRef);
            engine::destroy(bagRef.get());
        });
}

// Starting from 20, the text shows 19 down to 0 for a second each, and the panel closes after 20
// s. Rain stops at 0, so no bag starts in the last second. A starting time of 0 or less closes the
// panel straight away.
engine::Routine RainAnime::TimeDown() {
    while (time > 0) {
        --time;
        if (timeText) timeText->setText(std::to_string(time));
        co_await engine::WaitForSecondsRealtime{1.0f};
    }
    engine::Log::info("红包雨结束");
    // Bags still falling are removed before the panel that counts their taps is hidden.
    ClearBtn();
    UIManagerK::Instance().HidePanel<FDYPanel>();
}

}  // namespace game
