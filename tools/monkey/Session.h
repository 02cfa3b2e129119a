#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Figures.h"
#include "LedgerCheck.h"
#include "LogWatch.h"
#include "VideoAnswers.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Random.h"
#include "engine/platform/ScriptedHost.h"

namespace monkey {

// One seed's play: the game from its first scene on a fresh data folder,
// then `steps` random actions, each followed by frames, with every check
// after every frame. The same seed plays the same way every time.
class Session {
public:
    Session(std::uint32_t seed, std::vector<std::string> channelPayloads, Figures& figures);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The first fault, as "step N: WHAT", or nothing when all steps passed.
    std::optional<std::string> play(int steps);
    // Prints every step as it is taken (two runs of a seed print the same).
    void traceSteps();
    // The last steps before the end, oldest first.
    const std::deque<std::string>& recentSteps() const { return recent_; }

private:
    void startGame();
    void stopGame();
    void onVideoRequest(const std::string& tag);
    std::vector<std::string> shownPanels() const;
    // One frame with the host's due answers before it and the checks after.
    void frame();
    void frames(int count);
    void runFor(double seconds);
    void note(std::string step);

    void step();
    void tap();
    void holdKeys();
    void holdFingers();
    void sendChannel();
    void answerUnasked();
    void changeScene();
    void jumpClock();
    void restart();
    bool inLevel() const;

    std::uint32_t seed_;
    std::vector<std::string> channelPayloads_;
    Figures& figures_;
    engine::Random random_;
    std::filesystem::path dataFolder_;
    std::string language_;  // the device's, the same at every start
    double clockSeconds_;  // the device's clock, kept across restarts
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
    engine::ManualClock* clock_ = nullptr;
    LogWatch log_;
    VideoAnswers answers_;
    LedgerCheck ledger_;
    int requests_ = 0;
    int sceneLoads_ = 0;
    int stepIndex_ = 0;
    bool trace_ = false;
    std::optional<std::string> fault_;
    std::deque<std::string> recent_;
};

}  // namespace monkey
