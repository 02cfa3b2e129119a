#pragma once
#include <array>

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

// The front ends' test scene, the same on the desktop and in the browser:
// three colour blocks and two texts (English, Chinese) at fixed fractions of
// the screen for pixel checks, and a button that counts its clicks in the
// store, for the tap and persistence checks. Log lines:
//   "probe: stored clicks N" when the scene starts (N read from the store)
//   "probe: clicked N" after each click (the store saved)
//   "probe: fingers N" when the number of fingers down changes (as the
//     interface sees them, through the page's touch bridge)
//   "probe: pressed NAME", "probe: released NAME" and "probe: buttons held N"
//     for the red and blue blocks, multi-touch buttons (pressed: half as bright)
//   "probe: screen WxH" when the screen size changes
//   "probe: key NAME" when a key goes down
namespace probe {

inline constexpr const char* kSceneName = "FrontEndProbe";
inline constexpr const char* kClicksKey = "probe.clicks";
// The page the O key opens (the browser test answers it; nothing listens there).
inline constexpr const char* kOpenedPage = "http://127.0.0.1:9/rate-us";

struct Block {
    const char* name;
    engine::Color color;
    engine::Vec2 anchorMin, anchorMax;  // fractions of the screen, y up
};

inline constexpr std::array<Block, 3> kBlocks{{
    {"Red", {0.90f, 0.22f, 0.21f, 1}, {0.05f, 0.60f}, {0.30f, 0.95f}},
    {"Green", {0.26f, 0.63f, 0.28f, 1}, {0.375f, 0.60f}, {0.625f, 0.95f}},
    {"Blue", {0.12f, 0.53f, 0.90f, 1}, {0.70f, 0.60f}, {0.95f, 0.95f}},
}};
// Dark panels behind the texts, and the button.
inline constexpr Block kEnglishPanel{"EnglishText", {0.1f, 0.1f, 0.1f, 1}, {0.05f, 0.35f}, {0.475f, 0.55f}};
inline constexpr Block kChinesePanel{"ChineseText", {0.1f, 0.1f, 0.1f, 1}, {0.525f, 0.35f}, {0.95f, 0.55f}};
inline constexpr Block kButton{"ProbeButton", {0.98f, 0.75f, 0.18f, 1}, {0.35f, 0.05f}, {0.65f, 0.28f}};

// Registers the scene under kSceneName; load it by that name.
void registerProbeScene(engine::Engine& engine);

}  // namespace probe
