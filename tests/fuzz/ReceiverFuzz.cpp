// Arbitrary host messages to the receiver (any method name, any payload) and
// arbitrary page touch texts to the touch bridge, its browser side on.
// The game runs its first scene; before each message one answer of every
// kind waits, so the paths that serve answers run too. A crash, a sanitizer
// report or a broken promise to a waiting caller ends the run.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/net/Http.h"
#include "engine/platform/HostBinding.h"
#include "engine/platform/ScriptedHost.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/ReceiverTargets.h"
#include "game/host/Picture.h"
#include "game/input/KeWebGLTouchInputOverride.h"

using namespace game;

namespace {

constexpr std::string_view kMethods[] = {
    "callMsg",        "callFail",           "callChannel",    "callRpkAdInfo",  "callImgArr",
    "callBool",       "callYSVal",          "callAbPath",     "abMask",         "callAcceptOperate",
    "callNaviteData", "callIconNaviteData", "hideNavite",     "hideIconNavite", "IconSetActive",
    "callSHowPP",     "OpenPrivacyPolicy",  "SetAutoVideoAd", "AgentVivoAd",    "AdjustCanvasScalers"};
constexpr std::size_t kMethodCount = sizeof(kMethods) / sizeof(kMethods[0]);
constexpr std::string_view kTouchMethods[] = {"OnWebGLTouchStart", "OnWebGLTouchMove", "OnWebGLTouchEnd",
                                              "OnWebGLTouchCancel"};
constexpr std::uint8_t kFirstTouchMethod = 128;

void check(bool promise) {
    if (!promise) __builtin_trap();
}

// Native ad pictures never leave the process: every GET is answered at the
// next frame with its own address as the body (never a picture), and every
// third one fails.
class EchoTransport final : public engine::HttpTransport {
public:
    void start(std::uint64_t id, const std::string& url, const engine::HttpLimits&) override {
        pending_.push_back({id, url});
    }
    void cancel(std::uint64_t id) override {
        std::erase_if(pending_, [id](const auto& p) { return p.first == id; });
    }
    std::vector<engine::HttpCompletion> poll() override {
        std::vector<engine::HttpCompletion> done;
        for (auto& [id, url] : pending_)
            done.push_back({id, id % 3 ? engine::HttpResult{.ok = true, .status = 200, .body = url}
                                       : engine::HttpResult{.error = "refused"}});
        pending_.clear();
        return done;
    }

private:
    std::vector<std::pair<std::uint64_t, std::string>> pending_;
};

struct Game {
    Game() {
        engine::Log::setConsoleEnabled(false);
        KeWebGLTouchInputOverride::assumeBrowserBuild(true);
        engine::EngineConfig config;
        config.dataFolder = "/tmp/truck-fuzz-data";
        config.clock = std::make_unique<engine::ManualClock>();
        engine = std::make_unique<engine::Engine>(std::move(config));
        host = &engine::HostBinding::current().install<engine::ScriptedHost>();
        engine->service<engine::Http>().setTransport(std::make_unique<EchoTransport>());
        engine->scenes().loadScene(0);
        engine->tick(1.0 / 60);
        check(ClientIdeMessage::Instance.get() != nullptr);
        // The native ad messages reach the ad views.
        ClientIdeMessage::Instance->ADDetailsShow();
        engine->tick(1.0 / 60);
        check(findActive<NativeAdTarget>() != nullptr && findActive<IconAdTarget>() != nullptr);
        check(KeWebGLTouchInputOverride::_instance.get() != nullptr);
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

// Whatever the page sent, the table stays bounded and every touch on screen
// has a finite position.
void checkTouches() {
    const KeWebGLTouchInputOverride* bridge = KeWebGLTouchInputOverride::_instance.get();
    check(bridge != nullptr);
    check(bridge->_touches.size() <= KeWebGLTouchInputOverride::kMaxTouches);
    for (const TouchData& t : bridge->_touches)
        check(std::isfinite(t.touch.position.x) && std::isfinite(t.touch.position.y));
}

// The first byte picks a known receiver method, or from kFirstTouchMethod a
// touch method of the bridge; otherwise the method name is the input up to
// the first line break. The rest is the payload.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string method;
    std::string object = ClientIdeMessage::kObjectName;
    if (data[0] < kMethodCount) {
        method = kMethods[data[0]];
    } else if (data[0] >= kFirstTouchMethod && data[0] - kFirstTouchMethod < 4) {
        method = kTouchMethods[data[0] - kFirstTouchMethod];
        object = KeWebGLTouchInputOverride::kObjectName;
    } else {
        const std::size_t cut = input.find('\n');
        method = std::string(input.substr(0, cut));
        input = cut == std::string_view::npos ? std::string_view{} : input.substr(cut + 1);
    }
    game.keepOneOfEachWaiting();
    engine::HostBinding::receive(object, method, std::string(input));
    game.engine->tick(1.0 / 60);
    checkTouches();
    // A message may load a scene: the receiver must survive it.
    game.engine->tick(1.0 / 60);
    check(ClientIdeMessage::Instance.get() != nullptr);
    check(game.engine->service<engine::Http>().running() <= engine::Http::kMaxRunning);
    game.host->clearCalls();
    return 0;
}
