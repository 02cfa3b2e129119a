#pragma once
#include <string>

#include "engine/core/Function.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

namespace game {

// What the start and loading panels share: a timed progress bar over a
// background picture that the host may supply. The bar is not driven by
// real loading: it fills in two steps of loadSpeed seconds (game time).
class LoadingBarPanel : public BasePanel {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Image> fillImg;
    engine::Ref<engine::Text> loadText;
    float loadSpeed = 1.0f;  // seconds of each of the two bar steps

    static void fields(engine::FieldSet<LoadingBarPanel>& f);

protected:
    // Bar empty and hidden, background opaque black, fill and caption clear.
    void resetBar();
    // Asks the host for background picture number; a picture goes into
    // bgImg in white, none leaves it black with missing in the log; then next.
    void requestBackground(int number, std::string missing, engine::Function<void()> next);
    // The bar: after 0.2 s of real time it shows, the caption and the fill
    // fade in, the value goes to 0.6 and then to 1; then full.
    engine::Routine fillBar(engine::Function<void()> full);
};

}  // namespace game
