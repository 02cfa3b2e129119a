// Arbitrary channel files (assets/channels/*.json, the page's channel file)
// as the host delivers them: the whole file is the answer to the game's
// channel request, on the main panel, whose entrances and switches follow
// it. A crash, a sanitizer report or a broken promise ends the run.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "engine/platform/HostBinding.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/ClientIdeSystem.h"

using namespace game;
using fuzz::check;

namespace {

// Past the start bar to the main panel.
constexpr int kFramesToMainPanel = 6 * 60;

struct Game {
    Game() {
        fuzz.loadFirstScene();
        fuzz.frames(kFramesToMainPanel);
        check(ClientIdeMessage::Instance.get() != nullptr);
    }
    fuzz::FuzzGame fuzz{"channel"};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    ClientIdeSystem::Control(ClientIde::ChannelInfo,
                             ChannelAnswer{[](const ChannelObj& c) { check(c.entranceArr != nullptr); }});
    engine::HostBinding::receive(ClientIdeMessage::kObjectName, "callChannel",
                                 std::string(reinterpret_cast<const char*>(data), size));
    game.fuzz.frames(2);
    check(ClientIdeMessage::Instance.get() != nullptr);
    game.fuzz.host->clearCalls();
    return 0;
}
