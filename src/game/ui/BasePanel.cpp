/*
 * Runs the show and hide animations that panels share. Showing fades two canvas groups in and
 * bounces the form; hiding slides and shrinks the form while the groups fade out, then deactivates
 * the object and calls the stored callback. The handles fadeOut_, slide_ and shrink_ link the two,
 * since a new show kills whatever an earlier hide left running.
 */
#include "game/ui/BasePanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/SafeAreaInset.h"
#include "game/ui/ButtonAnime.h"

namespace game {

using engine::Tweens;
using engine::UiTweens;

namespace {

// Adds a canvas group where the object has none, so the fades don't depend on the asset carrying
// one.
engine::CanvasGroup& groupOn(engine::GameObject& object) {
    if (auto* group = object.getComponent<engine::CanvasGroup>()) return *group;
    return object.addComponent<engine::CanvasGroup>();
}

}  // namespace

void BasePanel::fields(engine::FieldSet<BasePanel>& f) {
    f.field("OpenButtnAnime", &BasePanel::OpenButtnAnime)
        .field("fadeTime", &BasePanel::fadeTime)
        .field("rectTransform", &BasePanel::rectTransform)
        .field("formTransForm", &BasePanel::formTransForm)
        .field("IsPortrait", &BasePanel::IsPortrait)
        .field("buttons", &BasePanel::buttons);
}

void BasePanel::awake() {
    panelCanvasGroup = groupOn(gameObject());
    if (engine::GameObject* first = gameObject().child(0)) canvasGroup = groupOn(*first);
    // The channel's answer may come after the panel is gone, so the lambda holds a Ref and tests
    // it instead of using this.
    engine::Ref<BasePanel> self = this;
    ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelAnswer{[self](const ChannelObj& channel) {
                                 if (self) self->applySafeArea(channel.safeSize);
                             }});
}

void BasePanel::applySafeArea(int s) {
    (IsPortrait ? hight : width) = s;
    if (engine::RectTransform* form = formTransForm.get()) applySafeAreaInset(*form, IsPortrait, s);
}

void BasePanel::start() {
    Init();
    ButtonsAnime();
}

void BasePanel::ButtonsAnime() {
    if (buttons.empty() || !OpenButtnAnime) return;
    for (auto& ref : buttons)
        if (ref) ref->transform().setLocalScale({0, 0, 0});
    // A second pass, so that no button starts growing before all of them are at zero scale.
    for (auto& ref : buttons) {
        engine::GameObject* button = ref.get();
        if (!button) continue;
        Tweens::scale(button->transform(), 1.0f, fadeTime)
            .ease(engine::Ease::OutBounce)
            .onComplete([ref] {
                // The pulse is added only when the entrance has ended: ButtonAnime takes the scale
                // it finds at its start as BaseScale, and during the entrance that would be some
                // value on the way up from 0.
                if (ref && !ref->getComponent<ButtonAnime>()) ref->addComponent<ButtonAnime>();
            });
    }
}

void BasePanel::PanelFadeIn() {
    // Shown again while fading out: it stays (the pending hide is dropped).
    fadeOut_.kill();
    slide_.kill();
    shrink_.kill();
    hideCellBack = nullptr;
    gameObject().setActive(true);
    if (canvasGroup) canvasGroup->alpha = 0;
    if (panelCanvasGroup) panelCanvasGroup->alpha = 0;
    if (canvasGroup) UiTweens::fade(*canvasGroup, 1, 0.3f).unscaled();
    if (panelCanvasGroup) UiTweens::fade(*panelCanvasGroup, 1, 0.3f).unscaled();
    engine::RectTransform* form = formTransForm.get();
    if (!form) return;
    form->setLocalPosition({0, 0, 0});
    // The form swells to 1.5, dips to 0.8 and settles at 1.0, in 0.32 s of real time, so it also
    // plays while the game is slowed down.
    Tweens::sequence()
        .append(Tweens::scale(*form, 1.5f, 0.1f))
        .append(Tweens::scale(*form, 0.8f, 0.12f))
        .append(Tweens::scale(*form, 1.0f, 0.1f))
        .unscaled()
        .owner(*this);
}

void BasePanel::PanelFadeOut() {
    if (canvasGroup) canvasGroup->alpha = 1;
    if (engine::RectTransform* form = formTransForm.get()) {
        form->setLocalPosition({0, 0, 0});
        slide_ = Tweens::localMove(*form, engine::Axis::Y, -1100, 0.5f).ease(engine::Ease::OutQuint).unscaled();
        form->setLocalScale({1, 1, 1});
        shrink_ = Tweens::scale(*form, 0.0f, 0.3f).unscaled();
    }
    fadeOut_.kill();
    // Game time: a paused game (time scale 0.01) holds the panel until it resumes.
    engine::Sequence fade = Tweens::sequence();
    // At time scale 0.01 this 0.5 s fade would last 50 s, while the form's slide and shrink, in
    // real time, are over after 0.5 s.
    if (canvasGroup) fade.append(UiTweens::fade(*canvasGroup, 0, 0.5f));
    if (panelCanvasGroup) {
        engine::Tween panelFade = UiTweens::fade(*panelCanvasGroup, 0, 0.5f);
        // Joined, both fades run side by side and take 0.5 s; appended, the second would wait for
        // the first. Append serves only when this is the sequence's first tween.
        if (canvasGroup) fade.join(panelFade);
        else fade.append(panelFade);
    }
    engine::Ref<BasePanel> self = this;
    fade.owner(*this).onComplete([self] {
        if (!self) return;
        self->gameObject().setActive(false);
        if (self->hideCellBack) {
            // Moved out and cleared before the call, so a callback that shows or hides this panel
            // again doesn't have its own new hideCellBack wiped afterwards. It is read only here,
            // on completion, because HidePanel stores it after PanelFadeOut has returned.
            Callback done = std::move(self->hideCellBack);
            self->hideCellBack = nullptr;
            done();
        }
    });
    fadeOut_ = fade;
}

}  // namespace game
