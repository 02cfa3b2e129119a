#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/level/Scenes.h"

namespace game {

// The template main menu, on the save file: play, sound, control mode, the
// store, settings and reward screens, more games, exit, save reset and two
// rewarded offers (coins, everything unlocked).
class VX_MainMenu final : public engine::Component {
public:
    static inline engine::Ref<VX_MainMenu> instance;

    Scenes NextScene = Scenes::PlayerSelection;
    engine::Ref<engine::GameObject> UnlockPopUpPanel;
    engine::Ref<engine::GameObject> storePanel, settingPanel, rewardPanel;
    engine::Ref<engine::GameObject> ExitDialogue;
    engine::Ref<engine::Text> coinsText;
    bool isLiveMainMenu = true;
    std::vector<engine::Ref<engine::GameObject>> LiveMainMenuObjects;
    // Where ShowRateUs sends the player (the store's rating page); set in the
    // scene data. Empty: ShowRateUs logs that and opens nothing.
    std::string rateUsUrl;

    static void fields(engine::FieldSet<VX_MainMenu>& f);

    void PlayBtn();
    void checkCoins();
    void soundOn();
    void soundOff();
    void selectControl(std::int32_t control);
    void ShowStore();
    void ShowSetting();
    void ShowReward();
    void CloseStore();
    void CloseSetting();
    void CloseReward();
    void MoreGamesBtn();
    void Exit();
    void ShowRateUs();
    void ResetSaveData();
    void CoinsPurchase(std::int32_t coins);
    void UnlockEverything();

protected:
    void awake() override;
    void start() override;

private:
    void showScreen(const engine::Ref<engine::GameObject>& screen);
    void closeScreen(const engine::Ref<engine::GameObject>& screen);
};

}  // namespace game
