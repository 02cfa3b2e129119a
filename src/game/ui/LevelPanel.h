#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/Button.h"
#include "game/ui/BasePanel.h"
#include "game/ui/OperationButton.h"

namespace game {

// Pages of level buttons: levels up to the highest unlocked one can be
// played (one stamina point, through "LoadScene"), the others show a lock.
// Its buttons call GetClickLevelID with their level, UnLocked, PagePrev and
// PageNext by name (OperationButton).
class LevelPanel final : public BasePanel, public OperationTarget {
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

    bool runOperation(std::string_view operation, std::int32_t argument) override;

private:
    void showPage();
};

}  // namespace game
