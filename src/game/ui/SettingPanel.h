#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

namespace game {

struct ChannelObj;

// Audio switches, the customer service e-mail, and the exit and logout
// entries. Each switch is a pair of buttons of which one shows: the "open"
// one while that audio is off.
class SettingPanel final : public BasePanel {
public:
    engine::Ref<engine::Button> closeBtn, musicOpenBtn, musicCloseBtn, soundOpenBtn, soundCloseBtn, exitBtn, logoutBtn;
    engine::Ref<engine::Text> email;

    static void fields(engine::FieldSet<SettingPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;

private:
    void applyChannel(const ChannelObj& channel);
    void showSwitches();
    void setAllAudio(bool on);
    void setSoundEffects(bool on);

    bool audioSwitches_ = true;  // false on channels that keep the switches hidden
};

}  // namespace game
