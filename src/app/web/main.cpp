// The game in a browser page: the engine ticks from the page's animation
// frame, draws into the page's canvas, stores in IndexedDB and talks to the
// page's host (web/host.js). The page loads this through web/page.js.
#include <emscripten.h>
#include <emscripten/html5.h>
#include <GLES2/gl2.h>

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Engine.h"
#include "engine/platform/web/WebCanvas.h"
#include "engine/ui/Screen.h"

namespace {

EM_JS(void, reportFirstFrame, (), {
    if (Module['onFirstFrame']) Module['onFirstFrame']();
});

struct WebGame {
    std::unique_ptr<engine::WebCanvas> canvas;
    std::unique_ptr<engine::Engine> engine;
    double lastSeconds = 0;
    bool shown = false;
};

WebGame* game = nullptr;  // lives as long as the page

void render() {
    glViewport(0, 0, engine::Screen::width(), engine::Screen::height());
    glClearColor(0.16f, 0.20f, 0.27f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void frame() {
    const double now = emscripten_get_now() / 1000.0;
    game->engine->tick(now - game->lastSeconds);
    game->lastSeconds = now;
    render();
    if (!game->shown) {
        game->shown = true;
        reportFirstFrame();
    }
}

}  // namespace

int main() {
    game = new WebGame;
    game->canvas = engine::WebCanvas::open("#canvas");
    if (!game->canvas) return 1;
    game->engine = std::make_unique<engine::Engine>();
    engine::Screen::setSize(game->canvas->width(), game->canvas->height());
    // Emscripten's OpenAL resumes its audio context on the first key, click or touch.
    if (auto speakers = engine::OpenAlBackend::openDefault())
        game->engine->service<engine::AudioSystem>().useBackend(std::move(speakers));
    game->engine->scenes().loadScene(0);
    game->lastSeconds = emscripten_get_now() / 1000.0;
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
