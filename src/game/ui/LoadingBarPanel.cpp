/*
 * Animates a timed bar over a background picture. resetBar sets the starting look,
 * requestBackground fetches the picture and carries on in a callback, and fillBar fades and fills
 * from that starting look. Widgets are optional: each step tests its reference and leaves out what
 * is absent.
 */
#include "game/ui/LoadingBarPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"

namespace game {

using engine::Color;
using engine::UiTweens;

void LoadingBarPanel::fields(engine::FieldSet<LoadingBarPanel>& f) {
    f.inherit<BasePanel>()
        .field("slider", &LoadingBarPanel::slider)
        .field("bgImg", &LoadingBarPanel::bgImg)
        .field("fillImg", &LoadingBarPanel::fillImg)
        .field("loadText", &LoadingBarPanel::loadText)
        .field("loadSpeed", &LoadingBarPanel::loadSpeed);
}

void LoadingBarPanel::resetBar() {
    if (slider) {
        slider->setValue(0);
        slider->gameObject().setActive(false);
    }
    if (bgImg) bgImg->color = Color{0, 0, 0, 1};
    if (fillImg) fillImg->color = Color{1, 1, 1, 0};
    if (loadText) loadText->color = Color{1, 1, 1, 0};
}

void LoadingBarPanel::requestBackground(int number, std::string missing, engine::Function<void()> next) {
    engine::Ref<LoadingBarPanel> self = this;
    ClientIdeSystem::Control(ClientIde::Img, number,
                             PictureAnswer{[self, missing = std::move(missing), next = std::move(next)](PicturePtr picture) {
                                 // With the panel gone, next is dropped too; as long as the panel
                                 // exists, next runs with or without a picture.
                                 if (!self) return;
                                 if (engine::Image* bg = self->bgImg.get()) {
                                     if (picture) bg->sprite = picture;
                                     bg->color = picture ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
                                 }
                                 if (!picture) engine::Log::info(missing);
                                 if (next) next();
                             }});
}

engine::Routine LoadingBarPanel::fillBar(engine::Function<void()> full) {
    // Real time, so a time scale of 0 left by a paused level does not hold up this wait.
    co_await engine::WaitForSecondsRealtime{0.2f};
    engine::Slider* bar = slider.get();
    if (bar) bar->gameObject().setActive(true);
    // The caption fades outside the sequence and so runs beside it, while the fill's fade is the
    // first link and the bar waits for it.
    if (loadText) UiTweens::fade(*loadText, 1, 1).ease(engine::Ease::OutCirc);
    engine::Sequence fill = engine::Tweens::sequence();
    if (fillImg) fill.append(UiTweens::fade(*fillImg, 1, 1).ease(engine::Ease::OutCirc));
    // Both steps take loadSpeed seconds, so the second, shorter stretch moves more slowly. With
    // loadSpeed 1 the sequence lasts 1 s of fade, 1 s to 0.6 and 1 s to 1.0, 3 s in all.
    if (bar) fill.append(UiTweens::value(*bar, 0.6f, loadSpeed)).append(UiTweens::value(*bar, 1.0f, loadSpeed));
    fill.owner(*this).onComplete(std::move(full));
}

}  // namespace game
