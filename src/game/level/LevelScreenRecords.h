#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/core/GameObject.h"

namespace game {

// The level screen's fixed elements and sounds, set in the level scene.
// Text widgets and opacity groups are referenced by the object that carries
// them; sprites and sound clips by resource path.

struct Game_Dialogues {
    engine::Ref<engine::GameObject> LevelComplete, LevelFailed, continueScreen, doubleCoinsButton, GameExit,
        PauseMenu, LoadingScreen, Timer;
    engine::Ref<engine::GameObject> Timer_txt;        // the countdown text
    engine::Ref<engine::GameObject> InstructionText;  // the current objective's instruction

    static void fields(engine::FieldSet<Game_Dialogues>& f) {
        f.field("LevelComplete", &Game_Dialogues::LevelComplete)
            .field("LevelFailed", &Game_Dialogues::LevelFailed)
            .field("continueScreen", &Game_Dialogues::continueScreen)
            .field("doubleCoinsButton", &Game_Dialogues::doubleCoinsButton)
            .field("GameExit", &Game_Dialogues::GameExit)
            .field("PauseMenu", &Game_Dialogues::PauseMenu)
            .field("LoadingScreen", &Game_Dialogues::LoadingScreen)
            .field("Timer", &Game_Dialogues::Timer)
            .field("Timer_txt", &Game_Dialogues::Timer_txt)
            .field("InstructionText", &Game_Dialogues::InstructionText);
    }
};

struct SFX_Objects {
    std::vector<engine::Ref<engine::GameObject>> BGMusicLoops;  // shown while the level runs
    std::string LevelCompleteSFX, LevelFailedSFX;                 // sound clips
    engine::Ref<engine::GameObject> CountDown;                    // shown in the last 15 s

    static void fields(engine::FieldSet<SFX_Objects>& f) {
        f.field("BGMusicLoops", &SFX_Objects::BGMusicLoops)
            .field("LevelCompleteSFX", &SFX_Objects::LevelCompleteSFX)
            .field("LevelFailedSFX", &SFX_Objects::LevelFailedSFX)
            .field("CountDown", &SFX_Objects::CountDown);
    }
};

// A loss reason as shown to the player.
struct GameOver {
    std::string Icon;  // sprite
    std::string Reason;

    static void fields(engine::FieldSet<GameOver>& f) {
        f.field("Icon", &GameOver::Icon).field("Reason", &GameOver::Reason);
    }
};

struct Player_Attributes {
    engine::Ref<engine::GameObject> PlayerObject;
    engine::Ref<engine::GameObject> PlayerControls;  // the on-screen controls' opacity group

    static void fields(engine::FieldSet<Player_Attributes>& f) {
        f.field("PlayerObject", &Player_Attributes::PlayerObject)
            .field("PlayerControls", &Player_Attributes::PlayerControls);
    }
};

}  // namespace game
