#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"

namespace monkey {

// What a hostile host does with one rewarded-video request.
enum class Fate {
    Completed,        // watched, answered at once
    Failed,           // not watched, answered at once
    LateTime,         // answered after 0.1 to 30 s of game time
    LatePanelClosed,  // answered once a panel shown at the request has closed
    LateSceneChange,  // answered after the next scene load
    Twice,            // watched, answered two times
    Never,            // no answer at all
    Count,
};
inline constexpr std::size_t kFateCount = static_cast<std::size_t>(Fate::Count);
std::string_view fateName(Fate fate);

// One answer the host sends now: to which request, and whether it says watched.
struct Answer {
    int request = 0;
    std::string tag;
    bool watched = false;
};

// The host side of rewarded videos: each request gets a fate drawn from the
// run's random source; due() hands out the answers whose moment has come.
class VideoAnswers {
public:
    explicit VideoAnswers(engine::Random& random) : random_(random) {}

    // The game asked for a video with this tag.
    void requested(int request, std::string tag, double gameTime, std::vector<std::string> shownPanels);
    // The answers to send before the next frame.
    std::vector<Answer> due(double gameTime, const std::vector<std::string>& shownPanels, int sceneLoads);
    // A restart: answers still on their way die with the game that asked.
    void forget() { pending_.clear(); }

    const std::array<std::uint64_t, kFateCount>& counts() const { return counts_; }

private:
    struct Pending {
        Answer answer;
        Fate fate;
        double at = 0;                    // LateTime: game time to answer at
        std::vector<std::string> panels;  // LatePanelClosed: shown at the request
        int sceneLoads = 0;               // LateSceneChange: loads seen at the request
    };
    bool isDue(const Pending& p, double gameTime, const std::vector<std::string>& shownPanels, int sceneLoads) const;

    engine::Random& random_;
    std::vector<Pending> pending_;
    std::array<std::uint64_t, kFateCount> counts_{};
};

}  // namespace monkey
