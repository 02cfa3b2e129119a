// The game in a browser page from its first scene, talking to the page's
// host (web/host.js). The page loads it through web/page.js, which passes
// "--panel NAME[,NAME...]" for a page opened with ?panel=...: then those
// panels are shown over a plain backdrop instead (to look at one).
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/platform/HostBinding.h"
#include "engine/platform/web/WebHost.h"
#include "engine/platform/web/WebRunner.h"
#include "game/ui/PanelPreview.h"

int main(int argc, char** argv) {
    const auto panels = argc == 3 && std::string_view(argv[1]) == "--panel" ? game::PanelPreview::names(argv[2])
                                                                            : std::vector<std::string>{};
    const bool started = engine::WebRunner::start([panels](engine::Engine& engine) {
        engine::HostBinding::current().install<engine::WebHost>();
        if (panels.empty()) {
            engine.scenes().loadScene(0);
        } else {
            game::PanelPreview::install(panels);
            engine.scenes().loadScene(game::PanelPreview::kSceneName);
        }
    });
    return started ? 0 : 1;
}
