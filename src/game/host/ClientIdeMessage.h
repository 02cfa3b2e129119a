#pragma once
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneSystem.h"
#include "game/host/Answers.h"
#include "game/host/Channel.h"

namespace game {

class KOperateFunction;

// The one component through which the host talks back: it sits on the
// object named kObjectName in the first scene, survives every scene load,
// hands host answers to the callbacks waiting in its slots and queues, keeps
// the channel configuration and adapts the screen after scene loads.
// Every inbound payload is untrusted: bad input is logged and dropped.
class ClientIdeMessage final : public engine::Component {
public:
    // The object name by which hosts address their answers.
    static constexpr const char* kObjectName = "ClientIdeMessage";

    // The receiver of the run; a later one destroys itself.
    static engine::Ref<ClientIdeMessage> Instance;
    // The main camera's orthographic size at the last scene load.
    static float OldorthographicSize;

    FlagAnswer Action;  // the rewarded video's answer: one at a time
    std::deque<PictureAnswer> ActionIMG;
    std::deque<ChannelAnswer> ActionCh;
    std::deque<AdParamAnswer> ActionRpkAd;
    std::deque<FlagAnswer> ActionBool;
    TextAnswer ActionString;  // the privacy text: one at a time
    PathsAnswer ActionAb;

    Channel initChannel = Channel::Null;
    std::string mail;
    int AGE = 0;
    std::string SCIauthor;
    std::string SCInumber;
    bool showMail = false;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showAdIcon = false;
    bool showLogout = false;
    bool showExit = false;
    bool showSideCard = false;
    Platform platform = Platform::Null;
    int safeSize = 0;
    int width = 1920;  // design resolution of the user interface
    int height = 1080;

    static void fields(engine::FieldSet<ClientIdeMessage>& f);

    // Inbound methods, by the names the hosts call.
    void callMsg(const std::string& payload);
    void callFail(const std::string& payload);
    void callChannel(const std::string& payload);
    void callRpkAdInfo(const std::string& payload);
    void callImgArr(const std::string& payload);
    void callBool(const std::string& payload);
    void callYSVal(const std::string& payload);
    void callAbPath(const std::string& payload);
    void abMask(const std::string& payload);
    void callAcceptOperate(const std::string& payload);
    void callNaviteData(const std::string& payload);
    void callIconNaviteData(const std::string& payload);
    void hideNavite();
    void hideIconNavite();
    void IconSetActive(const std::string& payload);
    void callSHowPP(const std::string& payload);
    void OpenPrivacyPolicy();
    void SetAutoVideoAd(const std::string& payload);
    void AgentVivoAd() {}
    void AdjustCanvasScalers(const std::string& payload);

    // Standard Base64 of a PNG or JPEG: nothing when the text is not Base64,
    // a null picture when the bytes are no picture (or one over 4096 x 4096).
    static std::optional<PicturePtr> ConvertFromBase64(std::string_view text);
    // Flags from "true_false_..." (case and surrounding white space ignored);
    // a piece that is neither is false, with an error in the log.
    static std::vector<bool> StringToBoolList(std::string_view input, char splitter);

    void KPPDetailsShow();
    void KOperateDynmically();
    void ADDetailsShow();
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    void OnScreenResize(int screenWidth, int screenHeight);

protected:
    void awake() override;
    void start() override;

private:
    // Logs the answer as dropped when its queue is empty.
    template <class A>
    static bool nobodyWaits(const std::deque<A>& queue, const char* method) {
        if (!queue.empty()) return false;
        logDropped(method);
        return true;
    }
    static void logDropped(const char* method);
    void listen();
    void resetChannelFields();
    void deliverChannel(KOperateFunction* operation);
    bool applyChannelPayload(const std::string& payload, KOperateFunction* operation);
};

}  // namespace game
