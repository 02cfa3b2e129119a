#pragma once

#include "engine/core/Function.h"

namespace engine {

class Engine;

// An engine in the page: its canvas with WebGL, its sound through the
// browser's OpenAL (resumed on the first key, click or touch), one tick and
// one drawing per animation frame, for as long as the page lives. The page
// hears of the first drawn frame (Module.onFirstFrame). The game's page and
// the browser tests' probe run on it.
struct WebRunner {
    // setUp runs once the engine exists, before the first frame. False when
    // the page has no WebGL (the reason is in the log).
    static bool start(const Function<void(Engine&)>& setUp);
};

}  // namespace engine
