#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ui/UIManagerK.h"

namespace scenario {

// That a button asked for the panel: shown when this build has it,
// otherwise logged as a feature still to come.
inline void expectAskedFor(const engine::LogCapture& log, const std::string& panels, const std::string& name) {
    if (game::UIManagerK::hasPanel(name))
        EXPECT_NE(panels.find(name + "=shown"), std::string::npos) << panels;
    else
        EXPECT_TRUE(log.contains(name + ": this feature is not in the game yet")) << name;
}

// Whether the one-shot sound res has been started since the scene began.
inline bool soundStarted(const std::string& res) {
    for (auto* o : engine::GameObject::findGameObjectsWithTag("TempSounds"))
        if (o->name() == "SoundTemp_" + res) return true;
    return false;
}

}  // namespace scenario
