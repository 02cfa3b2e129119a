/*
 * Receives the host's messages and passes their content to the callbacks that game code left
 * waiting. The first instance to awake becomes the lasting receiver, registers one handler per
 * method name and then tells the host it is ready. Single slots hold one waiting caller, while the
 * queues are served oldest first, one caller per message. The channel fields set up here are
 * filled by callChannel and copied into each delivered configuration.
 */
#include "game/host/ClientIdeMessage.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Screen.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/HostJson.h"

namespace game {

using engine::Log;

ENGINE_REGISTER_COMPONENT(ClientIdeMessage);

engine::Ref<ClientIdeMessage> ClientIdeMessage::Instance;
float ClientIdeMessage::OldorthographicSize = 0;

void ClientIdeMessage::fields(engine::FieldSet<ClientIdeMessage>& f) {
    f.field("width", &ClientIdeMessage::width)
        .field("height", &ClientIdeMessage::height)
        .field("showExit", &ClientIdeMessage::showExit)
        .field("AGE", &ClientIdeMessage::AGE)
        .field("SCIauthor", &ClientIdeMessage::SCIauthor)
        .field("SCInumber", &ClientIdeMessage::SCInumber);
}

void ClientIdeMessage::awake() {
    // A second receiver returns before listen() and Ready, so it neither registers handlers nor
    // announces itself to the host.
    if (Instance && Instance.get() != this) {
        Log::info("销毁自身");
        engine::destroy(&gameObject());
        return;
    }
    Log::info("赋值自身instance");
    Instance = this;
    OldorthographicSize = 0;  // a new engine is a new run
    engine::dontDestroyOnLoad(gameObject());
    listen();
    KPPDetailsShow();
    KOperateDynmically();
    resetChannelFields();
    // Ready comes last because the host may answer at once. By now the handlers are registered,
    // the two prefabs have been requested and the channel fields are reset; a reset after this
    // call could wipe a configuration that had just arrived.
    ClientIdeSystem::Control(ClientIde::Ready);
}

void ClientIdeMessage::start() {
    // A receiver turned away in awake must not subscribe to scene loads or screen changes, even if
    // start still runs for it.
    if (Instance.get() != this) return;
    engine::Engine::current().scenes().sceneLoaded.subscribe(
        *this, [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    engine::Screen::resized().subscribe(*this, [this](int w, int h) { OnScreenResize(w, h); });
}

void ClientIdeMessage::listen() {
    using Member = void (ClientIdeMessage::*)(const std::string&);
    // The strings are the names hosts call, paired with the member that handles each. A new host
    // method with a payload needs an entry here to be reachable.
    const std::pair<const char*, Member> withPayload[] = {
        {"callMsg", &ClientIdeMessage::callMsg},
        {"callFail", &ClientIdeMessage::callFail},
        {"callChannel", &ClientIdeMessage::callChannel},
        {"callRpkAdInfo", &ClientIdeMessage::callRpkAdInfo},
        {"callImgArr", &ClientIdeMessage::callImgArr},
        {"callBool", &ClientIdeMessage::callBool},
        {"callYSVal", &ClientIdeMessage::callYSVal},
        {"callAbPath", &ClientIdeMessage::callAbPath},
        {"abMask", &ClientIdeMessage::abMask},
        {"callAcceptOperate", &ClientIdeMessage::callAcceptOperate},
        {"callNaviteData", &ClientIdeMessage::callNaviteData},
        {"callIconNaviteData", &ClientIdeMessage::callIconNaviteData},
        {"IconSetActive", &ClientIdeMessage::IconSetActive},
        {"callSHowPP", &ClientIdeMessage::callSHowPP},
        {"SetAutoVideoAd", &ClientIdeMessage::SetAutoVideoAd},
        {"AdjustCanvasScalers", &ClientIdeMessage::AdjustCanvasScalers},
    };
    for (const auto& entry : withPayload) {
        // The member pointer is copied into the handler because the table is local and gone once
        // listen() returns.
        const Member member = entry.second;
        onMessage(entry.first, [this, member](const std::string& payload) { (this->*member)(payload); });
    }
    // These take no argument; whatever the host passes is ignored.
    onMessage("hideNavite", [this](const std::string&) { hideNavite(); });
    onMessage("hideIconNavite", [this](const std::string&) { hideIconNavite(); });
    onMessage("OpenPrivacyPolicy", [this](const std::string&) { OpenPrivacyPolicy(); });
    onMessage("AgentVivoAd", [this](const std::string&) { AgentVivoAd(); });
}

void ClientIdeMessage::resetChannelFields() {
    // showExit, AGE, SCIauthor and SCInumber keep their scene values until
    // the first channel payload.
    initChannel = Channel::Null;
    mail.clear();
    showMail = moreGames = ysclBtn = showAdIcon = showLogout = showSideCard = false;
    platform = Platform::Null;
    safeSize = 0;
}

void ClientIdeMessage::logDropped(const char* method) {
    Log::error(std::string(method) + ": 没有等待中的回调, 消息已丢弃");
}

void ClientIdeMessage::callMsg(const std::string& payload) {
    Log::info("接收成功");
    // An empty text is no success: the video answer keeps waiting.
    if (payload.empty() || !Action) return;
    takeAnswer(Action)(true);
}

void ClientIdeMessage::callFail(const std::string& payload) {
    Log::info("err：" + payload);
    // Any text, even an empty one, ends the wait with false, whereas an empty callMsg leaves the
    // callback in place.
    if (Action) takeAnswer(Action)(false);
}

void ClientIdeMessage::callBool(const std::string& payload) {
    if (nobodyWaits(ActionBool, "callBool")) return;
    // Only the exact text "true" counts as yes; "True" and "1" both deliver false.
    takeOldest(ActionBool)(payload == "true");
}

void ClientIdeMessage::callYSVal(const std::string& payload) {
    if (payload.empty()) Log::info("没有接收到参数");
    // An empty text is logged but still delivered, so the waiting caller gets an answer either
    // way.
    if (ActionString) takeAnswer(ActionString)(payload);
}

void ClientIdeMessage::callAbPath(const std::string& payload) {
    if (!ActionAb) return;
    std::vector<std::string> paths;
    const Json doc = engine::parseJson(payload);
    // On malformed input the callback stays in ActionAb, so a later valid message can still serve
    // it. The payload is not parsed at all when nobody waits.
    if (doc.is_discarded() || !readJson(doc, paths)) {
        Log::error("callAbPath: 参数必须是字符串的JSON数组, 消息已丢弃");
        return;
    }
    takeAnswer(ActionAb)(paths);
}

void ClientIdeMessage::callRpkAdInfo(const std::string& payload) {
    if (payload.empty()) {
        Log::info("未获取到参数");
        return;
    }
    std::string error;
    // Parsing comes before the queue check: a bad payload is reported as such even when nobody
    // waits, and it uses up no waiting caller.
    auto info = parseJsonRecord<RpkADInfo>(payload, error);
    if (!info) {
        Log::error("callRpkAdInfo: " + error + ", 消息已丢弃");
        return;
    }
    if (nobodyWaits(ActionRpkAd, "callRpkAdInfo")) return;
    takeOldest(ActionRpkAd)(*info);
}

}  // namespace game
