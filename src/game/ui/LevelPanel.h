#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/Button.h"
#include "game/ui/BasePanel.h"

namespace game {

// Pages of level buttons: levels up to the highest unlocked one can be
// played (one stamina point, through "LoadScene"), the others show a lock.
// Each level button picks its level; the buttons named UnLocked, PagePrev
// and PageNext run those operations.
class LevelPanel final : public BasePanel {
public:
    static constexpr std::int32_t kLevelCount = 10;

    // Element i is level i + 1; its child 1 is the lock marker.
    std::vector<engine::Ref<engine::GameObject>> levelButtons;
    std::vector<engine::Ref<engine::GameObject>> pages;  // one active at a time
    engine::Ref<engine::Button> CloseBtn;
    std::int32_t pageIndex = 0;

    static void fields(engine::FieldSet<LevelPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;

    void GetClickLevelID(std::int32_t levelID);
    void UnLocked();
    void PagePrev();
    void PageNext();
    void LockLevels();
    void SetUnLockingStatus();

private:
    void showPage();
};

}  // namespace game
