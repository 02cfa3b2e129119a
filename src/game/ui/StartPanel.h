#pragma once
#include "game/ui/LoadingBarPanel.h"

namespace game {

// The first screen after the health advice: the menu music starts, the
// bar fills over the host's start picture, then the main scene loads.
class StartPanel final : public LoadingBarPanel {
public:
    static void fields(engine::FieldSet<StartPanel>& f) { f.inherit<LoadingBarPanel>(); }

    void Init() override;
    void ShowPanel() override;
    void SliderUpdate();
    void GoMain();
};

}  // namespace game
