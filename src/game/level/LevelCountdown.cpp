// The level's countdown, its reward bands and the star bar.
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "game/level/GameManager.h"
#include "game/level/VX_GameController.h"

namespace game {

namespace {

// The warning covers 15 down to 1; at 16 the text keeps its colour, and 0 is handled as the loss.
constexpr float kWarningSeconds = 15;
constexpr engine::Color kWarningColor{1, 0.92f, 0.016f, 1};

}  // namespace

void VX_GameController::scheduleCountdown() {
    // Runs GameTimer once a second with no initial delay. LevelTime must be set before this, as
    // reviveMe does.
    invokeRepeating("GameTimer", 0, 1, [this] { GameTimer(); });
}

void VX_GameController::GameTimer() {
    // A paused tick returns before anything changes, so the time, text and warning sound all stay
    // as they were.
    if (TimerPaused) return;
    GameManager& game = GameManager::Instance();
    const bool lost = game.GameStatus == GameManager::Loose;
    // Time runs only while the level is neither lost nor finished, so what is left at the last
    // objective is kept for GiveRewards and the star bar.
    if (LevelTime >= 0 && !lost && game.Objectives >= 1) LevelTime -= 1;
    showCountdownText();
    if (LevelTime > 0 && LevelTime <= kWarningSeconds) {
        if (Game_Elements.Timer_txt)
            if (auto* text = Game_Elements.Timer_txt->getComponent<engine::Text>()) text->color = kWarningColor;
        // Switched off in the warning range too once no objective is left.
        if (SFX_Elements.CountDown) SFX_Elements.CountDown->setActive(game.Objectives > 0);
    } else if (LevelTime == 0 && !lost && game.Objectives > 0) {
        // Reached on the tick that takes LevelTime from 1 to 0. The sound is stopped first, then
        // the loss is reported; the status it sets keeps later ticks out of this branch.
        if (SFX_Elements.CountDown) SFX_Elements.CountDown->setActive(false);
        game.GameLoose(0);
    }
}

void VX_GameController::showCountdownText() {
    // Whole seconds are split for the display: 125 gives 2 and 5, shown as "02:05". The parts and
    // the text are also kept in fields.
    const auto s = static_cast<std::int32_t>(LevelTime);
    minutes = s / 60;
    seconds = s % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    time = text;
    if (Game_Elements.Timer_txt)
        if (auto* widget = Game_Elements.Timer_txt->getComponent<engine::Text>()) widget->setText(time);
}

void VX_GameController::GiveRewards() {
    if (!built()) return;
    const Level_Data& data = level();
    if (data.RewardLevels.empty()) {
        engine::Log::error("No rewards have been defined in the inspector !");
        return;
    }
    const float fullTime = static_cast<float>(data.Minutes * 60 + data.Seconds);
    for (const Reward_Data& band : data.RewardLevels) {
        // A level without a countdown loses no time: all of it is left.
        TimePerct = fullTime > 0 ? LevelTime / fullTime * 100 : 100;
        // Cut to a whole percent so it cannot fall between two bands: 60 of 90 seconds left is
        // 66.67, taken as 66, which fits a band ending at 66 when the next starts at 67.
        const auto p = static_cast<std::int32_t>(std::trunc(TimePerct));
        // Both ends of a band count as inside. The loop goes on after a match, so where bands
        // overlap the last reward of the last matching band stays in reward.
        if (p < band.MinTime || p > band.MaxTime) continue;
        for (std::size_t i = 0; i < band.RewardInfo.size(); ++i) {
            const Reward_Info& info = band.RewardInfo[i];
            reward = info.RewardAmount;
            const std::string_view kind = RewardTypeName(info.RewardType);
            // The name is empty for a type outside the name table; reward is set all the same and
            // only the log line is left out.
            if (!kind.empty())
                engine::Log::info("Reward # " + std::to_string(i) + "-> " + std::to_string(reward) + " " +
                                  std::string(kind));
        }
    }
}

// The bar loses at most half its length: with 120 seconds at the start it stands at 0.75 when 60
// are left and at 0.5 when none are.
void VX_GameController::update() {
    // A level without a countdown keeps its bar full.
    if (starSlider) starSlider->setFillAmount(OriginalTime > 0 ? 1 - 0.5f * (OriginalTime - LevelTime) / OriginalTime : 1);
}

}  // namespace game
