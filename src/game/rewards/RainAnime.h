#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace game {

// The falling bags of the lucky-bag rain: for `time` seconds of real time a
// bag from "UI/Btn/FDBtn" starts every createSpeed seconds at the next spawn
// point and falls DidLine across the canvas (slanted down-left, or straight
// down) in minDownSpeed to maxDownSpeed seconds; a tap on one counts for
// FDYPanel. When the time is up the panel closes. Starts with its view.
class RainAnime final : public engine::Component {
public:
    static constexpr const char* kBagPrefab = "UI/Btn/FDBtn";

    std::vector<engine::Vec3> downPostions, italicPostions;
    engine::Ref<engine::Text> timeText;
    float minDownSpeed = 1.0f;
    float maxDownSpeed = 4.0f;
    float createSpeed = 0.4f;
    std::int32_t time = 20;
    std::int32_t index = 0;
    engine::Vec3 DownLine{};
    float DidLine = 1400;
    bool DownType = true;
    std::vector<engine::Ref<engine::GameObject>> buttons;

    static void fields(engine::FieldSet<RainAnime>& f);

    engine::GameObject* InitBtn();
    void DieBtn(engine::GameObject* bag);
    void ClearBtn();
    // Ends the rain early: no more bags, those falling go.
    void StopRain();

protected:
    void start() override;

private:
    // A bag every createSpeed seconds while time is left, falling slanted
    // (BtnRain) or straight down (BtnDownRain).
    engine::Routine Rain();
    void BtnRain(engine::GameObject& bag);
    void BtnDownRain(engine::GameObject& bag);
    engine::Routine TimeDown();
    float drawFallTime() const;
};

}  // namespace game
