#pragma once
#include "engine/ui/Button.h"
#include "game/ui/BasePanel.h"

namespace game {

// The heads-up bar of a running level: pause and settings.
class GamePanel final : public BasePanel {
public:
    engine::Ref<engine::Button> pauseBtn, settingBtn;

    static void fields(engine::FieldSet<GamePanel>& f);

    void Init() override;
    void ShowPanel() override;  // appears at once, no fade
    void HidePanel(Callback cellBack) override;
};

}  // namespace game
