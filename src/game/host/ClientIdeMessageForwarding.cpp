// Host messages handed on to other components, and the assets the
// receiver creates under itself.
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/HostJson.h"
#include "game/host/KOperateFunction.h"
#include "game/host/ReceiverTargets.h"

namespace game {

using engine::Log;

namespace {

// Runs f on the first active T; without one the message fails with an error.
template <class T, class F>
void forward(const char* method, const char* target, F&& f) {
    // The target is looked up anew for each message, so no pointer is kept across scene loads.
    if (T* t = findActive<T>()) {
        f(*t);
        return;
    }
    Log::error(std::string(method) + ": 场景中没有激活的" + target + ", 消息已丢弃");
}

// No scene holds the ad canvas: the first ad brings it, so that a host's
// native ads are drawn rather than dropped.
template <class View>
View* adView(ClientIdeMessage& receiver) {
    if (View* view = findActive<View>()) return view;
    receiver.ADDetailsShow();
    // The second search can still find nothing, for instance when the prefab does not exist, so
    // callers must handle null.
    return findActive<View>();
}

template <class View>
void showAd(ClientIdeMessage& receiver, const std::string& payload, const char* failure) {
    std::string error;
    auto data = parseJsonRecord<KelNaviteAdData>(payload, error);
    // The canvas is sought or created only for a payload that parsed; a bad one creates nothing
    // and logs the failure text.
    View* view = data ? adView<View>(receiver) : nullptr;
    if (data && view) view->showNativeAD(*data);
    else if (data) Log::warning("请添加广告预制体");
    else Log::warning(failure);
}

// Making the asset a child of the receiver's object, which awake keeps across scene loads, lets it
// last as long as the receiver. A missing asset is logged and leaves the rest of the caller's work
// running.
void createUnder(engine::GameObject& parent, const char* path, const char* missing) {
    if (!engine::Resources::exists(path)) {
        Log::error(missing);
        return;
    }
    engine::instantiate(path, &parent);
}

}  // namespace

void ClientIdeMessage::abMask(const std::string& payload) {
    forward<AdMaskTarget>("abMask", "广告遮罩", [&](AdMaskTarget& t) { t.Show(payload); });
}

void ClientIdeMessage::callAcceptOperate(const std::string& payload) {
    forward<KOperateFunction>("callAcceptOperate", "KOperateFunction",
                              [&](KOperateFunction& t) { t.AcceptOperate(payload); });
}

void ClientIdeMessage::IconSetActive(const std::string& payload) {
    // Any payload other than the exact text "true" hides the icon.
    forward<IconAdTarget>("IconSetActive", "ICON广告", [&](IconAdTarget& t) { t.setIconShow(payload == "true"); });
}

void ClientIdeMessage::callSHowPP(const std::string& payload) {
    forward<PrivacySceneTarget>("callSHowPP", "隐私政策场景", [&](PrivacySceneTarget& t) {
        // "jump" goes straight to the game; every other payload, an empty one included, shows the
        // privacy scene.
        if (payload == "jump") t.openGame();
        else t.showPPScene();
    });
}

void ClientIdeMessage::SetAutoVideoAd(const std::string& payload) {
    // The flag is fixed to true, and the host's text travels unparsed as the second argument.
    forward<AutoVideoTarget>("SetAutoVideoAd", "自动奖励按钮",
                             [&](AutoVideoTarget& t) { t.OnChengeShow(true, payload); });
}

void ClientIdeMessage::callNaviteData(const std::string& payload) {
    Log::info("接受到调用命令================>");
    showAd<NativeAdTarget>(*this, payload, "原生加载失败");
}

void ClientIdeMessage::callIconNaviteData(const std::string& payload) {
    // Reads the same record as callNaviteData; only the receiving view and the failure text
    // differ.
    showAd<IconAdTarget>(*this, payload, "原生ICON加载失败");
}

void ClientIdeMessage::hideNavite() {
    // Uses findActive rather than adView, since hiding an ad must not create the canvas.
    if (auto* view = findActive<NativeAdTarget>()) view->onCallNativeClose();
    else Log::warning("请添加广告预制体");
}

void ClientIdeMessage::hideIconNavite() {
    if (auto* view = findActive<IconAdTarget>()) view->onCallNativeClose();
    else Log::warning("请添加ICON广告预制体");
}

// The receiver outlives this load, so callbacks already waiting in it are kept.
void ClientIdeMessage::OpenPrivacyPolicy() { engine::SceneManager::loadScene("KPrivacyPolicy"); }

// Run from awake, as is KOperateDynmically, so both are attempted before the host hears Ready.
void ClientIdeMessage::KPPDetailsShow() { createUnder(gameObject(), "Prefabs/DPrivacyPolicy", "没有添加隐私政策UI!"); }

void ClientIdeMessage::KOperateDynmically() {
    createUnder(gameObject(), "Prefabs/KOperate", "Failed to load prefab from Resources!");
}

// Left out of awake: adView calls it when an ad arrives and no matching view is active.
void ClientIdeMessage::ADDetailsShow() { createUnder(gameObject(), "Prefabs/AdCanvas", "没有添加广告UI!"); }

}  // namespace game
