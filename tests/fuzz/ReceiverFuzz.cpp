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

#include "FuzzGame.h"
#include "engine/net/Http.h"
#include "engine/platform/HostBinding.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/ReceiverTargets.h"
#include "game/host/Picture.h"
#include "game/input/KeWebGLTouchInputOverride.h"

using namespace game;
using fuzz::check;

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

// The touch bridge's browser side is on before the first scene makes it.
struct BrowserTouches {
    BrowserTouches() { KeWebGLTouchInputOverride::assumeBrowserBuild(true); }
};

// The first scene with the ad views shown.
struct Game {
    Game() {
        fuzz.loadFirstScene();
        check(ClientIdeMessage::Instance.get() != nullptr);
        // The native ad messages reach the ad views.
        ClientIdeMessage::Instance->ADDetailsShow();
        fuzz.frames(1);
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

    BrowserTouches touches;
    fuzz::FuzzGame fuzz{"receiver"};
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
    game.fuzz.frames(1);
    checkTouches();
    // A message may load a scene: the receiver must survive it.
    game.fuzz.frames(1);
    check(ClientIdeMessage::Instance.get() != nullptr);
    check(game.fuzz.engine->service<engine::Http>().running() <= engine::Http::kMaxRunning);
    game.fuzz.host->clearCalls();
    return 0;
}
