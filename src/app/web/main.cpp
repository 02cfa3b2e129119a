// The game in a browser page from its first scene, talking to the page's
// host (web/host.js). The page loads it through web/page.js, which passes
// "--start NAME" for the page's "?start=NAME", and "--panel NAME[,NAME...]"
// for a page opened with ?panel=...: then those panels are shown over a
// plain backdrop instead (to look at one).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/HostBinding.h"
#include "engine/platform/web/WebHost.h"
#include "engine/platform/web/WebRunner.h"
#include "game/menus/StartOption.h"
#include "game/ui/PanelPreview.h"

int main(int argc, char** argv) {
    std::string startScene;
    std::vector<std::string> panels;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--start") {
            if (auto scene = game::StartSceneFor(argv[i + 1])) startScene = *scene;
        } else if (flag == "--panel") {
            panels = game::PanelPreview::names(argv[i + 1]);
        }
    }
    const bool started = engine::WebRunner::start([startScene, panels](engine::Engine& engine) {
        engine::HostBinding::current().install<engine::WebHost>();
        if (!panels.empty()) {
            game::PanelPreview::install(panels);
            engine.scenes().loadScene(game::PanelPreview::kSceneName);
        } else if (!startScene.empty()) {
            engine.scenes().loadScene(startScene);
        } else {
            engine.scenes().loadScene(0);
        }
    });
    return started ? 0 : 1;
}
