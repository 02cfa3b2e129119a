/*
 * Builds the screens that the frame benchmarks measure and hands them out as a table of names and
 * set-up functions. A set-up function works on whichever engine is current, so that engine must
 * exist first, and it ends by ticking the screen past its first frames.
 */
#include "FrameCases.h"

#include "BenchEngine.h"
#include "engine/core/Engine.h"
#include "engine/platform/HostBinding.h"
#include "engine/platform/ScriptedHost.h"
#include "game/host/ScriptedAnswers.h"

namespace bench {
namespace {

void settle() {
    // 30 ticks of 1/60 s give the screen half a second.
    for (int i = 0; i < 30; ++i) engine::Engine::current().tick(1.0 / 60);
}

// The game's first scene (the title backdrop) with a host that answers as
// the simulator's does.
void firstScene() {
    game::ScriptedAnswers::defaults(engine::HostBinding::current().install<engine::ScriptedHost>());
    engine::Engine::current().scenes().loadScene(0);
    settle();
}

void panelOf200WidgetsIdle() {
    buildPanelOf200Widgets(0);
    settle();
}

void panelOf200WidgetsPulsing() {
    buildPanelOf200Widgets(5);
    settle();
}

}  // namespace

const std::vector<FrameCase>& frameCases() {
    static const std::vector<FrameCase> cases = {
        {"FirstScene", firstScene},
        {"PanelOf200WidgetsIdle", panelOf200WidgetsIdle},
        {"PanelOf200WidgetsPulsing", panelOf200WidgetsPulsing},
    };
    return cases;
}

}  // namespace bench
