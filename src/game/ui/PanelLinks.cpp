/*
 * Opens panels by name; a name unknown to UIManagerK is logged and gives false.
 */
#include "game/ui/PanelLinks.h"

#include <string>

#include "engine/core/Log.h"
#include "game/ui/UIManagerK.h"

namespace game {

bool panelAvailable(std::string_view name) {
    if (UIManagerK::hasPanel(name)) return true;
    engine::Log::info(std::string(name) + ": this feature is not in the game yet");
    return false;
}

bool openPanel(std::string_view name) {
    // An unknown name stops before ShowPanel, and a null panel counts as not opened.
    return panelAvailable(name) && UIManagerK::Instance().ShowPanel(name) != nullptr;
}

}  // namespace game
