#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/Button.h"
#include "game/level/Scenes.h"

namespace game {

// The template level selection: one button per level, pressable up to the
// save file's unlocked level (or every playable level when Locked is off);
// a chosen level starts after the loading screen's delay. The buttons are
// the active ones under LevelsPanel, named by their level numbers.
class VX_LevelSelection final : public engine::Component {
public:
    static inline engine::Ref<VX_LevelSelection> instance;

    Scenes PreviousScene = Scenes::PlayerSelection;
    Scenes NextScene = Scenes::Gameplay;
    bool Locked = true;
    std::int32_t PlayableLevels = 6;
    engine::Ref<engine::GameObject> UnlockPopUpPanel;
    engine::Ref<engine::GameObject> LoadingScreen;
    engine::Ref<engine::GameObject> LevelsPanel;
    engine::Ref<engine::AudioSource> ButtonClick;  // used by no operation
    std::vector<engine::Ref<engine::Button>> LevelButtons;
    std::shared_ptr<engine::AsyncOperation> async;

    static void fields(engine::FieldSet<VX_LevelSelection>& f);

    void LevelsInit();
    void PlayLevel(std::int32_t level);
    void BackBtn();
    void UnlockLevels();

protected:
    void awake() override;
    void start() override;

private:
    void collectButtons();
};

}  // namespace game
