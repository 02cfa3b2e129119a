#pragma once
#include <cstdint>

#include "engine/ui/Slider.h"
#include "game/rewards/LuckyBagPanel.h"

namespace game {

// A bag opened by tapping one button quickly: each tap adds one to the
// progress, which loses one a second; at the panel's threshold the video
// is asked for.
class TapBagPanel : public LuckyBagPanel {
public:
    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Slider> fdSlider;
    float btnNum = 0;
    std::int32_t btnMax = 5;

    static void fields(engine::FieldSet<TapBagPanel>& f);

    // One tap on the tap button.
    void onBtn();

protected:
    // reward pays the prize of a watched video; it may run after the panel
    // is gone, so it is a plain function.
    TapBagPanel(std::string_view templateTag, void (*reward)()) : LuckyBagPanel(templateTag), reward_(reward) {}

    // Taps that ask for the video.
    virtual float videoThreshold() const { return static_cast<float>(btnMax); }

    // Binds the tap button and starts the decay.
    void startTapping();
    engine::Routine ReduceProgress();

private:
    void showProgress(float value);

    void (*reward_)();
};

}  // namespace game
