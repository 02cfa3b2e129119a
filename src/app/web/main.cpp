// The game in a browser page from its first scene, talking to the page's
// host (web/host.js). The page loads it through web/page.js.
#include "engine/core/Engine.h"
#include "engine/platform/HostBinding.h"
#include "engine/platform/web/WebHost.h"
#include "engine/platform/web/WebRunner.h"

int main() {
    const bool started = engine::WebRunner::start([](engine::Engine& engine) {
        engine::HostBinding::current().install<engine::WebHost>();
        engine.scenes().loadScene(0);
    });
    return started ? 0 : 1;
}
