#include "game/ui/SceneEntries.h"

#include <array>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "game/host/AdShow.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/LoadPanel.h"
#include "game/ui/MainPanel.h"
#include "game/ui/SceneNames.h"
#include "game/ui/StartPanel.h"
#include "game/ui/UIManagerK.h"

namespace game {

ENGINE_REGISTER_COMPONENT(loading);
ENGINE_REGISTER_COMPONENT(StartScene);
ENGINE_REGISTER_COMPONENT(MenuScene);
ENGINE_REGISTER_COMPONENT(LoadScene);
ENGINE_REGISTER_COMPONENT(LoadHomeScene);

namespace {

// In the order they are hidden; by name, as the manager keys them.
constexpr std::array<std::string_view, 7> kLevelHopPanels = {"WinPanel",   "LostPanel", "PausePanel", "LevelPanel",
                                                             "MainPanel",  "GamePanel", "ShopPanel"};

}  // namespace

void loading::start() { engine::SceneManager::loadScene(1); }

void StartScene::start() {
    engine::Time::setTimeScale(1);
    UIManagerK::Instance().ShowPanel<StartPanel>();
}

void MenuScene::start() {
    engine::Time::setTimeScale(1);
    UIManagerK::Instance().ShowPanel<MainPanel>();
    invoke("ShowAd", 0.5f, [this] { ShowAd(); });
}

void PanelHopScene::start() {
    engine::Time::setTimeScale(1);
    UIManagerK& ui = UIManagerK::Instance();
    for (std::string_view panel : panelsToHide()) ui.HidePanel(panel);
    ui.ShowPanel<LoadPanel>();
    if (LoadPanel* panel = ui.GetPanel<LoadPanel>()) {
        engine::Ref<PanelHopScene> self = this;
        // The action outlives this scene's objects only by a frame at most:
        // it runs before the scene it requests replaces this one.
        panel->GoMain([self] {
            if (self) self->next();
        });
    }
}

std::span<const std::string_view> LoadScene::panelsToHide() const { return kLevelHopPanels; }

void LoadScene::next() {
    engine::Log::info("关卡:" + std::to_string(BrawnManager::Instance().tempLevelId));
    if (engine::SceneManager::loadScene(SceneNames::Gameplay)) return;
    // No level scene in this build: back to the menu rather than an empty screen.
    AdShow::AdAlert("关卡暂未开放，已返回主菜单", "This level is not open yet; back to the menu");
    engine::SceneManager::loadScene(SceneNames::Main);
}

std::span<const std::string_view> LoadHomeScene::panelsToHide() const {
    return std::span(kLevelHopPanels).first(kLevelHopPanels.size() - 1);
}

void LoadHomeScene::next() { engine::SceneManager::loadScene(SceneNames::Main); }

}  // namespace game
