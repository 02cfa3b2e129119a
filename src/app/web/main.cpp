// The game in a browser page from its first scene, talking to the page's
// host (web/host.js). The page loads it through web/page.js, which passes
// "--start NAME" for the page's "?start=NAME".
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/platform/HostBinding.h"
#include "engine/platform/web/WebHost.h"
#include "engine/platform/web/WebRunner.h"
#include "game/menus/StartOption.h"

int main(int argc, char** argv) {
    std::string startScene;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--start")
            if (auto scene = game::StartSceneFor(argv[i + 1])) startScene = *scene;
    const bool started = engine::WebRunner::start([startScene](engine::Engine& engine) {
        engine::HostBinding::current().install<engine::WebHost>();
        if (startScene.empty()) engine.scenes().loadScene(0);
        else engine.scenes().loadScene(startScene);
    });
    return started ? 0 : 1;
}
