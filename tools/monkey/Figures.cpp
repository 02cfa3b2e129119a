/*
 * Turns the run's counters into text in a fixed order; a counter added to the struct stays out of
 * the output until it gets a line here.
 */
#include "Figures.h"

namespace monkey {

std::string Figures::lines() const {
    std::string out;
    auto add = [&out](std::string_view name, std::uint64_t value) {
        out += std::string(name) + " " + std::to_string(value) + "\n";
    };
    add("seeds", seeds);
    add("steps", steps);
    add("frames", frames);
    add("taps", taps);
    add("key-holds", keyHolds);
    add("finger-holds", fingerHolds);
    add("channel-payloads", channelPayloads);
    add("unasked-answers", unaskedAnswers);
    add("scene-changes", sceneChanges);
    add("clock-jumps", clockJumps);
    add("restarts", restarts);
    // Slot i counts the fate whose numeric value is i, so the values must run from 0 to kFateCount
    // - 1.
    for (std::size_t i = 0; i < kFateCount; ++i)
        add("answers-" + std::string(fateName(static_cast<Fate>(i))), answers[i]);
    add("grants-checked", grantsChecked);
    add("videos-paid", videosPaid);
    add("expected-error-lines", expectedErrors);
    return out;
}

}  // namespace monkey
