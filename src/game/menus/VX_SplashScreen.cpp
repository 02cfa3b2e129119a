/*
 * Holds the splash for a set time and then loads the next scene, with the save record and the
 * audio pause set up in the meantime.
 */
#include "game/menus/VX_SplashScreen.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "game/menus/MenuCommon.h"
#include "game/progress/SaveData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VX_SplashScreen);

namespace {

engine::Routine loadAfter(float seconds, Scenes next) {
    co_await engine::WaitForSeconds{seconds};
    engine::SceneManager::loadScene(SceneName(next));
}

}  // namespace

void VX_SplashScreen::fields(engine::FieldSet<VX_SplashScreen>& f) {
    f.field("NextScene", &VX_SplashScreen::NextScene).field("WaitTime", &VX_SplashScreen::WaitTime);
}

void VX_SplashScreen::start() {
    // The wait counts game time, so a time scale of 0 left in force would keep it from ending.
    engine::Time::setTimeScale(1);
    InitializeSave();
    startRoutine(loadAfter(WaitTime, NextScene));
    const SaveData* save = SaveData::Instance();
    // Needs InitializeSave to have run. With no record the sound stays paused.
    engine::AudioListener::setPause(!(save && save->IsSoundOn));
}

}  // namespace game
