#pragma once
#include <string_view>

#include "engine/core/Function.h"

namespace game {

// A text for the player in both languages.
struct AlertText {
    std::string_view chinese, english;
};

// Asks the host for a rewarded video (its test form, "TestADShowVideo" with
// parameter). When the host says it was watched, granted runs, exactly once
// for that answer, also when the panel that asked is long gone; so granted
// captures no panel, only what it reaches afresh (the manager, the stores).
// When it was not, the player is told `failed`.
void requestRewardVideo(std::string_view parameter, engine::Function<void()> granted, AlertText failed);

}  // namespace game
