#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/level/Scenes.h"

namespace game {

// One vehicle of the car selection, in the scene data.
struct PlayerAttributes {
    std::string Name;
    std::string Info;  // shown by no operation
    engine::Ref<engine::GameObject> PlayerObject;
    std::int32_t Speed = 0, Handling = 0, Acceleration = 0;  // ratings, 0 to 100
    bool Locked = false;                                     // in a new game
    std::int32_t CoinsRequired = 0;

    static void fields(engine::FieldSet<PlayerAttributes>& f);
};

struct Selection_Elements {
    engine::Ref<engine::GameObject> LoadingScreen;
    engine::Ref<engine::Slider> FillBar;
    engine::Ref<engine::Image> Speed_Bar, Handling_Bar, Acceleration_Bar;
    engine::Ref<engine::Text> InfoText, Price;
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::Button> PlayBtn;
    engine::Ref<engine::GameObject> NextBtn, PrevBtn;

    static void fields(engine::FieldSet<Selection_Elements>& f);
};

// The template car selection: one vehicle at a time with its ratings; buy a
// locked one with the save file's coins, unlock all for a video, and start
// with the one on show (GameManager.CurrentPlayer). Ownership lives in the
// save record's Cars, entry i for Players[i].
class VX_PlayerSelection final : public engine::Component {
public:
    static inline engine::Ref<VX_PlayerSelection> instance;

    Scenes PreviousScene = Scenes::MainMenu;
    Scenes NextScene = Scenes::LevelSelection;
    engine::Ref<engine::GameObject> UnlockPopUpPanel;
    Selection_Elements Selection_UI;
    engine::Ref<engine::Text> coinsText;
    std::vector<PlayerAttributes> Players;
    std::shared_ptr<engine::AsyncOperation> async;
    std::int32_t current = 0;

    static void fields(engine::FieldSet<VX_PlayerSelection>& f);

    void checkCoins();
    void GetPlayerInfo();
    void Previous();
    void Next();
    void BuyCar();
    void PlayLevel();
    void BackBtn();
    void UnlockPlayers();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void createCarList();
    bool unlocked(std::int32_t car) const;
};

}  // namespace game
