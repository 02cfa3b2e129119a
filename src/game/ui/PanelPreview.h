#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A scene that shows the named panels, in order, over a plain menu backdrop
// with the host receiver and the language manager of the first scene: to
// look at one panel in one language (truck-game --panel NAME).
struct PanelPreview {
    static constexpr const char* kSceneName = "PanelPreview";
    // Registers the scene; load it by kSceneName.
    static void install(std::vector<std::string> panels);
    // The names of a comma-separated list ("MainPanel,SettingPanel"), empty
    // ones left out.
    static std::vector<std::string> names(std::string_view list);
};

}  // namespace game
