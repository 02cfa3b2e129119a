// Arbitrary host messages to the receiver: any method name, any payload.
// The game runs its first scene; before each message one answer of every
// kind waits, so the paths that serve answers run too. A crash, a sanitizer
// report or a broken promise to a waiting caller ends the run.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/platform/HostBinding.h"
#include "engine/platform/ScriptedHost.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/Picture.h"

using namespace game;

namespace {

constexpr std::string_view kMethods[] = {
    "callMsg",        "callFail",           "callChannel",    "callRpkAdInfo",  "callImgArr",
    "callBool",       "callYSVal",          "callAbPath",     "abMask",         "callAcceptOperate",
    "callNaviteData", "callIconNaviteData", "hideNavite",     "hideIconNavite", "IconSetActive",
    "callSHowPP",     "OpenPrivacyPolicy",  "SetAutoVideoAd", "AgentVivoAd",    "AdjustCanvasScalers"};
constexpr std::size_t kMethodCount = sizeof(kMethods) / sizeof(kMethods[0]);

void check(bool promise) {
    if (!promise) __builtin_trap();
}

struct Game {
    Game() {
        engine::Log::setConsoleEnabled(false);
        engine::EngineConfig config;
        config.dataFolder = "/tmp/truck-fuzz-data";
        config.clock = std::make_unique<engine::ManualClock>();
        engine = std::make_unique<engine::Engine>(std::move(config));
        host = &engine::HostBinding::current().install<engine::ScriptedHost>();
        engine->scenes().loadScene(0);
        engine->tick(1.0 / 60);
        check(ClientIdeMessage::Instance.get() != nullptr);
    }

    void keepOneOfEachWaiting() {
        ClientIdeMessage& r = *ClientIdeMessage::Instance;
        if (!r.Action) ClientIdeSystem::Control(ClientIde::Video, "fuzz", FlagAnswer{[](bool) {}});
        if (r.ActionBool.empty()) ClientIdeSystem::Control(ClientIde::hasShortcut, FlagAnswer{[](bool) {}});
        if (r.ActionCh.empty())
            ClientIdeSystem::Control(ClientIde::ChannelInfo,
                                     ChannelAnswer{[](const ChannelObj& c) { check(c.entranceArr != nullptr); }});
        if (r.ActionIMG.empty())
            ClientIdeSystem::Control(ClientIde::Img, 1, PictureAnswer{[](PicturePtr p) {
                                         if (!p) return;
                                         check(p->width() > 0 && p->height() > 0 && p->width() <= kMaxPictureSide &&
                                               p->height() <= kMaxPictureSide);
                                         const auto pixels = static_cast<std::size_t>(p->width()) * p->height() * 4;
                                         check(p->pixels().size() == pixels || p->encoded().size() > 0);
                                     }});
        if (r.ActionRpkAd.empty()) ClientIdeSystem::Control("getAdInfo", AdParamAnswer{[](const RpkADInfo&) {}});
        if (!r.ActionString) ClientIdeSystem::Control(ClientIde::YsclVal, TextAnswer{[](const std::string&) {}});
        if (!r.ActionAb)
            ClientIdeSystem::Control(ClientIde::ABPath, PathsAnswer{[](const std::vector<std::string>&) {}});
    }

    std::unique_ptr<engine::Engine> engine;
    engine::ScriptedHost* host = nullptr;
};

}  // namespace

// The first byte picks a known method; from kMethodCount on, the method name
// is the input up to the first line break. The rest is the payload.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string method;
    if (data[0] < kMethodCount) {
        method = kMethods[data[0]];
    } else {
        const std::size_t cut = input.find('\n');
        method = std::string(input.substr(0, cut));
        input = cut == std::string_view::npos ? std::string_view{} : input.substr(cut + 1);
    }
    game.keepOneOfEachWaiting();
    engine::HostBinding::receive(ClientIdeMessage::kObjectName, method, std::string(input));
    game.engine->tick(1.0 / 60);
    // A message may load a scene: the receiver must survive it.
    game.engine->tick(1.0 / 60);
    check(ClientIdeMessage::Instance.get() != nullptr);
    game.host->clearCalls();
    return 0;
}
