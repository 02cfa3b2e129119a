#pragma once
#include <string_view>

namespace game {

// Whether this build has the panel (its class and its asset "UI/<name>");
// one that has not landed yet is logged as a feature not in the game yet.
bool panelAvailable(std::string_view name);
// Shows the panel by its class name when it is available. Whether it opened.
bool openPanel(std::string_view name);

}  // namespace game
