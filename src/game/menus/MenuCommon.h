#pragma once
#include <string_view>

#include "engine/core/Function.h"
#include "engine/core/GameObject.h"
#include "game/ui/SetShown.h"

namespace game {

// What the template menu scenes share.

// The first scene to run in a process creates the save record and loads the
// save file (a tampered or unreadable file resets to a new game).
void InitializeSave();

// A rewarded video for a purchase ("buy"): granted runs when it was watched,
// then the player is told the reward arrived; otherwise only a failure toast.
// granted captures no component, only what it reaches afresh.
void requestPurchaseVideo(engine::Function<void()> granted);

void showNative(std::string_view placement);

// Every tap of a menu button sounds.
void playButtonSound();


}  // namespace game
