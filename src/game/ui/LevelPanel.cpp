/*
 * Lets the player choose a level. Init wires the close button, a click handler for each level
 * button and the three named operations, then locks the level buttons and unlocks as many as the
 * stored progress allows. A click on an open level spends a point of stamina and loads
 * "LoadScene", with the chosen number left in BrawnManager's tempLevelId. Paging moves pageIndex
 * around in a circle and leaves one page active.
 */
#include "game/ui/LevelPanel.h"

#include <algorithm>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "game/audio/ButtonClicks.h"
#include "game/host/AdShow.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/BrawnPanel.h"
#include "game/ui/ShopPanel.h"
#include "game/ui/UIManagerK.h"
#include "game/ui/UnlockPanel.h"
#include "game/progress/GrantLedger.h"

namespace game {

using engine::GameObject;

namespace {

// The two halves are independent: a button object without a Button component still gets its marker
// switched, and one without a second child still becomes clickable or not.
void setLocked(GameObject& levelButton, bool locked) {
    if (auto* button = levelButton.getComponent<engine::Button>()) button->interactable = !locked;
    if (GameObject* marker = levelButton.child(1)) marker->setActive(locked);
}

}  // namespace

void LevelPanel::fields(engine::FieldSet<LevelPanel>& f) {
    f.inherit<BasePanel>()
        .field("levelButtons", &LevelPanel::levelButtons)
        .field("pages", &LevelPanel::pages)
        .field("CloseBtn", &LevelPanel::CloseBtn)
        .field("pageIndex", &LevelPanel::pageIndex);
}

void LevelPanel::Init() {
    // Back to the car shop, which opened this panel; without a click.
    if (CloseBtn)
        CloseBtn->onClick.subscribe(*this, [] {
            UIManagerK& ui = UIManagerK::Instance();
            ui.ShowPanel<ShopPanel>();
            ui.HidePanel<LevelPanel>();
        });
    // The handlers below test this reference before they use it, so a late click or operation on a
    // panel that is gone does nothing.
    engine::Ref<LevelPanel> self = this;
    for (std::size_t i = 0; i < levelButtons.size(); ++i)
        if (levelButtons[i])
            // The click sounds only when the level is entered.
            if (auto* button = levelButtons[i]->getComponent<engine::Button>())
                button->onClick.subscribe(*this, [self, level = static_cast<std::int32_t>(i) + 1] {
                    if (self) self->GetClickLevelID(level);
                });
    bindOperation(*this, "UnLocked", [self] {
        if (self) self->UnLocked();
    });
    bindOperation(*this, "PagePrev", [self] {
        if (self) self->PagePrev();
    });
    bindOperation(*this, "PageNext", [self] {
        if (self) self->PageNext();
    });
    // The order matters: SetUnLockingStatus only opens buttons and never closes one, so it needs
    // all of them locked first. The other way round every level would end up locked.
    LockLevels();
    SetUnLockingStatus();
    pageIndex = 0;
}

void LevelPanel::ShowPanel() {
    PanelFadeIn();
    AdShow::AdLevelChoose();
}

void LevelPanel::HidePanel(Callback cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

void LevelPanel::LockLevels() {
    for (auto& button : levelButtons)
        if (button) setLocked(*button, true);
}

void LevelPanel::SetUnLockingStatus() {
    const std::int32_t levels = BrawnManager::Instance().Levels();
    engine::Log::info("关卡进度：" + std::to_string(levels));
    // Bounds the progress by the number of buttons and keeps a negative value from becoming a huge
    // size_t. With 10 buttons, progress 3 opens elements 0 to 2, progress 12 opens all ten and -1
    // opens none.
    const auto open = static_cast<std::size_t>(std::clamp<std::int32_t>(levels, 0, static_cast<std::int32_t>(levelButtons.size())));
    for (std::size_t i = 0; i < open; ++i)
        if (levelButtons[i]) setLocked(*levelButtons[i], false);
}

// Whether a level is open is settled by setLocked through the button's interactable flag, not
// here. With no stamina the stamina panel opens and neither the count nor tempLevelId changes.
void LevelPanel::GetClickLevelID(std::int32_t levelID) {
    GrantLedger::Cause cause("LevelPanel.GetClickLevelID");
    BrawnManager& store = BrawnManager::Instance();
    if (store.Brawns() < 1) {
        UIManagerK::Instance().ShowPanel<BrawnPanel>();
        return;
    }
    store.Brawns(store.Brawns() - 1);
    // Stored before the scene load is requested, so the number is in place for whatever runs next.
    store.tempLevelId = levelID;
    engine::SceneManager::loadScene("LoadScene");
    playClick();
}

void LevelPanel::UnLocked() { UIManagerK::Instance().ShowPanel<UnlockPanel>(); }

void LevelPanel::PagePrev() {
    if (pages.empty()) return;
    // Wraps at the front: with 3 pages, index 0 goes to 2 and index 2 goes to 1.
    pageIndex = pageIndex <= 0 ? static_cast<std::int32_t>(pages.size()) - 1 : pageIndex - 1;
    showPage();
}

void LevelPanel::PageNext() {
    if (pages.empty()) return;
    // Wraps at the end: with 3 pages, index 1 goes to 2 and index 2 goes to 0.
    pageIndex = pageIndex + 1 >= static_cast<std::int32_t>(pages.size()) ? 0 : pageIndex + 1;
    showPage();
}

// Needs a non-empty pages and a pageIndex inside it; PagePrev and PageNext return early on an
// empty list and wrap the index before they call this. All pages go off first, so the previous
// index need not be known.
void LevelPanel::showPage() {
    for (auto& page : pages)
        if (page) page->setActive(false);
    if (auto& page = pages[static_cast<std::size_t>(pageIndex)]) page->setActive(true);
    AdShow::AdCom();
}

ENGINE_REGISTER_COMPONENT(LevelPanel);

}  // namespace game
