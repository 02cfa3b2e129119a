#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/ui/BasePanel.h"
#include "game/ui/SkinWardrobe.h"
#include "game/ui/UnlockSkinItem.h"

namespace game {

// Skins unlocked for a watched video: an entry's unlock button opens the
// unlock offer for that skin (tempId), whose video unlocks it (UnLockSkin).
class UnlockSkinShopPanel final : public BasePanel {
public:
    engine::Ref<engine::Button> CloseBtn;
    std::vector<engine::Ref<UnlockSkinItem>> skinItems;
    std::string SaveSkinName = "MirelItemSkin";
    std::string SaveCurrentSkinName = "CurrentMirelSkinNum";
    std::int32_t tempId = 0;  // the entry being unlocked

    static void fields(engine::FieldSet<UnlockSkinShopPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;

    void UnLock(std::int32_t id);
    void UnLockSkin();
    void Use(std::int32_t id);
    void RefItem();

private:
    SkinWardrobe wardrobe() const { return {SaveSkinName, SaveCurrentSkinName}; }
};

}  // namespace game
