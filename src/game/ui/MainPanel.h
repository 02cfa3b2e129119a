#pragma once
#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

namespace game {

// The home screen: coins, stamina with the countdown to the next point and
// its refill while open, the host's background picture, buttons shown by
// the channel, and the way into every other menu feature. Other panels
// refresh its counters through GetPanel (ChangeCoins, ChangeBrawn).
class MainPanel final : public BasePanel {
public:
    static constexpr std::string_view firstValueName = "FirstTestValue";

    engine::Ref<engine::Text> coins, brawns, brawnsTime;
    engine::Ref<engine::Button> playOneBtn, playTwoBtn, privacyBtn, moveBtn, settingBtn, coinsBtn, brawnBtn, signBtn,
        shopBtn, turnBtn, packBtn, girdBtn, drawBtn, debugBtn;
    engine::Ref<engine::Image> bgImg;

    static void fields(engine::FieldSet<MainPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;
    void ChangeCoins();
    void ChangeBrawn();
    // The per-frame countdown and refill.
    void GetBrawn();

protected:
    void update() override { GetBrawn(); }

private:
    void initFirstRun();
    void bindButtons();
    void setText(engine::Text* text, const std::string& value);
};

}  // namespace game
