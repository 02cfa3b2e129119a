#pragma once
#include "game/ui/LevelExitPanel.h"

namespace game {

// The level won: the next level is unlocked as the panel shows.
class WinPanel final : public LevelExitPanel {
public:
    engine::Ref<engine::Button> nextBtn;

    static void fields(engine::FieldSet<WinPanel>& f);

    // The level after level; after the last one, level 1.
    static std::int32_t levelAfter(std::int32_t level);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;
    void Next();
};

}  // namespace game
