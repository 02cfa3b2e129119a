/*
 * Runs the settings panel, whose layout depends on what the host says about the channel. Init asks
 * for the channel and binds the buttons; the answer may hide the logout entry, the e-mail or the
 * audio switches. The audio buttons change the music player, if there is one, and the stored
 * volumes, then redraw the switches from those values. Showing the panel redraws them too.
 */
#include "game/ui/SettingPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/BKMusic.h"
#include "game/host/AdShow.h"
#include "game/host/ChannelRules.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/ExitPanel.h"
#include "game/ui/LogoutPanel.h"
#include "game/audio/ButtonClicks.h"
#include "game/ui/UIManagerK.h"

namespace game {

namespace {

// Takes a component reference and switches its whole object; an unset reference is skipped, so an
// asset may leave entries out.
template <class T>
void setActive(const engine::Ref<T>& target, bool active) {
    if (target) target->gameObject().setActive(active);
}

// One switch: the "open" button shows while that audio is off.
void showSwitch(const engine::Ref<engine::Button>& open, const engine::Ref<engine::Button>& close, bool on) {
    setActive(open, !on);
    setActive(close, on);
}

}  // namespace

void SettingPanel::fields(engine::FieldSet<SettingPanel>& f) {
    f.inherit<BasePanel>()
        .field("closeBtn", &SettingPanel::closeBtn)
        .field("musicOpenBtn", &SettingPanel::musicOpenBtn)
        .field("musicCloseBtn", &SettingPanel::musicCloseBtn)
        .field("soundOpenBtn", &SettingPanel::soundOpenBtn)
        .field("soundCloseBtn", &SettingPanel::soundCloseBtn)
        .field("exitBtn", &SettingPanel::exitBtn)
        .field("logoutBtn", &SettingPanel::logoutBtn)
        .field("email", &SettingPanel::email);
}

void SettingPanel::Init() {
    // The callbacks hold a reference and test it before use, since the channel answer can arrive
    // after the panel is gone.
    engine::Ref<SettingPanel> self = this;
    ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelAnswer{[self](const ChannelObj& channel) {
                                 if (self) self->applyChannel(channel);
                             }});
    bindClick(*this, closeBtn.get(), [] { UIManagerK::Instance().HidePanel<SettingPanel>(); });
    bindClick(*this, exitBtn.get(), [] {
        // Shows the exit panel only if the manager returns one; otherwise the click does nothing
        // more.
        if (ExitPanel* exit = UIManagerK::Instance().GetPanel<ExitPanel>()) exit->ShowPanel();
    });
    bindClick(*this, logoutBtn.get(), [] { UIManagerK::Instance().ShowPanel<LogoutPanel>(); });
    bindClick(*this, musicOpenBtn.get(), [self] {
        if (self) self->setAllAudio(true);
    });
    bindClick(*this, musicCloseBtn.get(), [self] {
        if (self) self->setAllAudio(false);
    });
    bindClick(*this, soundOpenBtn.get(), [self] {
        if (self) self->setSoundEffects(true);
    });
    bindClick(*this, soundCloseBtn.get(), [self] {
        if (self) self->setSoundEffects(false);
    });
}

// Works whether the answer comes before or after the panel is shown. With the logout entry hidden,
// an exit button at (160, -40) moves to (0, -40): x is centred and the height kept.
void SettingPanel::applyChannel(const ChannelObj& channel) {
    setActive(logoutBtn, channel.showLogout);
    // Alone, the exit entry takes the middle of the row it shared.
    if (!channel.showLogout && exitBtn)
        if (engine::RectTransform* exit = engine::rectTransformOf(exitBtn->gameObject()))
            exit->setAnchoredPosition({0, exit->anchoredPosition().y});
    setActive(email, channel.showMail);
    if (email) email->setText(customerServiceLine(channel.mail));
    if (!isOppoFamily(channel.initChannel)) return;
    // Must be cleared as well as hiding the buttons, or the next showSwitches would turn one
    // button of each pair on again.
    audioSwitches_ = false;
    for (auto* button : {&musicOpenBtn, &musicCloseBtn, &soundOpenBtn, &soundCloseBtn}) setActive(*button, false);
}

void SettingPanel::ShowPanel() {
    PanelFadeIn();
    // Redrawn on every showing because the volumes may have changed while the panel was hidden.
    showSwitches();
    ClientIdeSystem::Control(ClientIde::Native, "101", true);
}

void SettingPanel::HidePanel(Callback cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

// The switches show what is heard: the music player's volumes, or without a
// player the stored values. Once the channel hid them they stay hidden.
void SettingPanel::showSwitches() {
    if (!audioSwitches_) return;
    BrawnManager& store = BrawnManager::Instance();
    const BKMusic* music = BKMusic::Instance();
    // Any volume above 0 counts as on, so 0.3 shows the close button and 0 the open one.
    showSwitch(musicOpenBtn, musicCloseBtn, (music ? music->MusicValue : store.MusicValue()) > 0);
    showSwitch(soundOpenBtn, soundCloseBtn, (music ? music->SoundValue : store.SoundValue()) > 0);
}

// Muting silences everything; unmuting brings both volumes back, which the
// player's unmute alone leaves at 0.
void SettingPanel::setAllAudio(bool on) {
    const float volume = on ? 1.0f : 0.0f;
    if (BKMusic* music = BKMusic::Instance()) {
        if (on) {
            // OpenSounds comes before the volumes are set. Both go to full, not to the level they
            // had before muting.
            music->OpenSounds();
            music->ChangeMusicValue(volume);
            music->ChangeSoundValue(volume);
        } else {
            music->StopSounds();
        }
    }
    // Stored even when there is no player, and before the redraw, because showSwitches then reads
    // these values.
    BrawnManager::Instance().MusicValue(volume);
    BrawnManager::Instance().SoundValue(volume);
    showSwitches();
}

// Leaves the music volume alone: after muting everything, turning effects on gives music 0 and
// effects 1, so the two switches differ.
void SettingPanel::setSoundEffects(bool on) {
    const float volume = on ? 1.0f : 0.0f;
    if (BKMusic* music = BKMusic::Instance()) music->ChangeSoundValue(volume);
    BrawnManager::Instance().SoundValue(volume);
    showSwitches();
}

ENGINE_REGISTER_COMPONENT(SettingPanel);

}  // namespace game
