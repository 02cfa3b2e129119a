#pragma once
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
class RectTransform;
}

namespace bench {

// A headless engine on a manual clock with the log kept off the console.
std::unique_ptr<engine::Engine> makeEngine();

// The 200 widgets of a menu screen under one canvas at the design
// resolution: a panel of 100 buttons, each an image with a label ("第N关
// Level"). Every pulseEvery-th button pulses its scale for ever (0: none).
// The texts use the engine's font as it is (the real one unless a test
// source was set). Returns the rectangles of the buttons and labels.
std::vector<engine::RectTransform*> buildPanelOf200Widgets(int pulseEvery);

}  // namespace bench
