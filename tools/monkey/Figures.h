#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "VideoAnswers.h"

namespace monkey {

// What a run did, summed over its seeds.
struct Figures {
    std::uint64_t seeds = 0, steps = 0, frames = 0;
    std::uint64_t taps = 0, keyHolds = 0, fingerHolds = 0;
    std::uint64_t channelPayloads = 0, unaskedAnswers = 0, sceneChanges = 0, clockJumps = 0, restarts = 0;
    std::array<std::uint64_t, kFateCount> answers{};
    std::uint64_t grantsChecked = 0, videosPaid = 0, expectedErrors = 0;

    // One "name value" line each, for the end of a run.
    std::string lines() const;
};

}  // namespace monkey
