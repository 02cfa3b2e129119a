/*
 * Answers the game's host calls on a desktop machine. A table filled in the constructor maps
 * method names to handlers; call looks a name up, records the call and runs the handler. Handlers
 * may show something on the overlay, write to the log or send a reply to the game through answer.
 * Many of them hold a pointer to this object, so it must stay in place for as long as they can
 * run.
 */
#include "DevHost.h"

#include "DevOverlay.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeMessage.h"
#include "game/localization/LanguageManager.h"

namespace desktop {

using game::ClientIde;

namespace {

// As a real host's answers do, this reaches the receiver next frame.
void answer(const char* method, const std::string& payload) {
    engine::HostBinding::receive(game::ClientIdeMessage::kObjectName, method, payload);
}

// Sample native ads sent as data, as hosts that let the game draw them do,
// with the pictures at picturesUrl (the sample picture server; none when it
// is ""). The picture ad is the page's host's; the test placement sends a
// video ad, whose cover plays the ad canvas's clip.
std::string sampleNativeAd(const std::string& picturesUrl, bool video) {
    nlohmann::json item = {{"adId", video ? "sample-video" : "sample-native"}, {"title", "Monster Truck Rally"},
                           {"source", "Sample advertiser"}, {"clickBtnTxt", "Play now"}, {"creativeType", video ? 6 : 7}};
    // With an address the ad gets a list holding one picture, and a video keeps type 6. Without
    // one a video falls back to 5, while the picture ad stays 7 either way.
    if (!picturesUrl.empty()) item["imgUrlList"] = {picturesUrl + kSamplePicture};
    else if (video) item["creativeType"] = 5;  // a video ad without its cover would not be shown
    // nlohmann reads a braced list of name and value pairs as an object and other lists as arrays,
    // so the braces around item make adList an array with one ad in it.
    return nlohmann::json{{"code", 200}, {"adList", {item}},
                          {"config", {{"isTextBtn", true}, {"closeBtnWidth", 60}, {"closeBtnHeight", 60},
                                      {"closePosX", -30}, {"closePosY", 30}}}}
        .dump();
}

std::string sampleIconAd(const std::string& picturesUrl) {
    nlohmann::json item = {{"adId", "sample-icon"}, {"title", "Monster Truck Rally"}, {"source", "Sample advertiser"},
                           {"creativeType", 5}};
    // Begins as type 1 and changes below if there is a picture to show.
    nlohmann::json icon = {{"type", 1}, {"horizontal", "right"}, {"vertical", "top"}, {"horizontal_num", 40},
                           {"vertical_num", 140}};
    if (!picturesUrl.empty()) {
        item["icon"] = picturesUrl + kSampleIcon;
        icon["type"] = 2;  // the mini icon, as the page's host sends it
    }
    return nlohmann::json{{"code", 200}, {"adList", {item}},
                          {"config", {{"closeBtnWidth", 40}, {"closeBtnHeight", 40}, {"closePosX", -20}, {"closePosY", 20}}},
                          {"icon", icon}}
        .dump();
}

// Builds a handler that first runs shown and then, if send is true, answers with an ad. send is
// kept by reference and read at the time of the call, so it must outlive the handler; the
// constructor passes a member of settings_, which lives in the same object as the table. ad is a
// function, so the JSON is built when the game asks for it.
template <class Shown, class Ad>
auto withSample(Shown shown, const bool& send, const char* method, Ad ad) {
    return [shown, &send, method, ad](const std::string& argument) {
        shown(argument);
        if (send) answer(method, ad());
    };
}

}  // namespace

DevHost::DevHost(Settings settings, DevOverlay& overlay) : settings_(std::move(settings)), overlay_(&overlay) {
    auto nothing = [](const std::string&) {};
    // The language is looked up when the call arrives, so a label follows a later change of
    // language. The this-> is needed because the parameter chinese hides the method of the same
    // name.
    auto label = [this](std::string english, std::string chinese) {
        return [this, english, chinese](const std::string& argument) {
            // The overlay is fetched at the time of use, here and in the handlers below, and a
            // null result means there is nothing to draw on.
            if (DevOverlay* o = overlay_.get()) o->showLabel((this->chinese() ? chinese : english) + " " + argument);
        };
    };
    auto vibrate = [](const char* how) {
        return [how](const std::string&) { engine::Log::info(std::string("Host: vibrate ") + how); };
    };
    // Methods that need no reaction still get an entry, because call reports a name missing from
    // the table as not handled.
    methods_ = {
        {std::string(ClientIde::Ready), nothing},
        {std::string(ClientIde::EnterGame), nothing},
        {std::string(ClientIde::ReqOperate), nothing},
        {std::string(ClientIde::ChannelInfo), [this](const std::string&) { answer("callChannel", channelConfiguration()); }},
        {std::string(ClientIde::Video), [this](const std::string& tag) { video(tag); }},
        {std::string(ClientIde::TestVideo), [this](const std::string& tag) { video(tag); }},
        {std::string(ClientIde::Native), withSample(label("Native ad", "原生广告"), settings_.sampleNativeAds, "callNaviteData",
                                                    [this] { return sampleNativeAd(settings_.samplePictures, false); })},
        {std::string(ClientIde::TestNative), withSample(label("Native ad", "原生广告"), settings_.sampleNativeAds, "callNaviteData",
                                                        [this] { return sampleNativeAd(settings_.samplePictures, true); })},
        {std::string(ClientIde::TestInterstitial), label("Interstitial ad", "插屏广告")},
        {std::string(ClientIde::iconNative), withSample(label("Icon ad", "图标广告"), settings_.sampleNativeAds, "callIconNaviteData",
                                                        [this] { return sampleIconAd(settings_.samplePictures); })},
        {std::string(ClientIde::MoreExciting), label("More games", "更多游戏")},
        {std::string(ClientIde::Logout), label("Logged out", "已退出登录")},
        {std::string(ClientIde::onSideBar), label("Side card", "侧边栏")},
        {std::string(ClientIde::Toast), [this](const std::string& text) {
             if (DevOverlay* o = overlay_.get()) o->showToast(text);
         }},
        {std::string(ClientIde::Alert), [this](const std::string& text) {
             if (DevOverlay* o = overlay_.get()) o->showAlert(text);
         }},
        {std::string(ClientIde::Yscl), [this](const std::string&) {
             if (DevOverlay* o = overlay_.get()) o->showDocument(chinese() ? "隐私政策" : "Privacy policy", privacyText());
         }},
        {std::string(ClientIde::YsclVal), [this](const std::string&) { answer("callYSVal", privacyText()); }},
        {std::string(ClientIde::vibShort), vibrate("short")},
        {std::string(ClientIde::vibLong), vibrate("long")},
        {std::string(ClientIde::Quit), [this](const std::string&) {
             engine::Log::info("Host: the game asked to quit");
             // quit may be empty; DesktopGame passes one that asks its window to close.
             if (settings_.quit) settings_.quit();
         }},
        {std::string(ClientIde::hasShortcut), [this](const std::string&) {
             // The flag is set by installShortcut below, so a query after an install answers
             // "true".
             answer("callBool", shortcutInstalled_ ? "true" : "false");
         }},
        {std::string(ClientIde::installShortcut), [this](const std::string&) {
             shortcutInstalled_ = true;
             answer("callBool", "true");
         }},
        // No custom pictures: the game shows its own picture of that number.
        {std::string(ClientIde::Img), [this](const std::string& number) { answer("callImgArr", number + "_Kel_"); }},
    };
    // Reports about drawn native ads and host-side audio: listed only.
    for (const char* report : {"reportAdShow", "reportAdClick", "startDownload", "reportAdclose"}) {
        // Two entries per report, for example reportAdShow and icon_reportAdShow.
        methods_[report] = nothing;
        methods_[std::string("icon_") + report] = nothing;
    }
    for (const char* audio : {"PlayMusic", "PlaySound", "OpenMusic", "OpenSound", "StopMusic", "StopSound", "PauseMusic",
                              "PauseSound"})
        methods_[audio] = nothing;
}

// Returns false when the host has no such method, and then logs nothing. A known call is logged
// and noted before its handler runs, so it is listed ahead of whatever the handler logs or
// displays.
bool DevHost::call(const std::string& method, const std::string& argument) {
    auto it = methods_.find(method);
    if (it == methods_.end()) return false;
    engine::Log::info("host> " + method + " " + argument);
    if (DevOverlay* o = overlay_.get()) {
        // Passed on with each call, since the language can change while the game runs.
        o->setChinese(chinese());
        o->noteCall(method, argument);
    }
    it->second(argument);
    return true;
}

void DevHost::video(const std::string& tag) {
    // The automatic modes answer at once and need no overlay. In manual mode the answer waits
    // until the video on the overlay is completed or closed; the two callbacks capture nothing, so
    // they do not depend on this object.
    switch (settings_.ads) {
        case AdAnswers::AutoOk: return answer("callMsg", "complete");
        case AdAnswers::AutoFail: return answer("callFail", "closed early");
        case AdAnswers::Manual: break;
    }
    if (DevOverlay* o = overlay_.get())
        o->showVideo(tag, [] { answer("callMsg", "complete"); }, [] { answer("callFail", "closed early"); });
}

std::string DevHost::channelConfiguration() const {
    // For the channel "test" the name asked for is "channels/test", without the extension. The
    // bytes are copied into a string of their own. When nothing is found the result is "", which
    // still goes to the game as the answer.
    if (auto bytes = engine::AssetStore::current().find("channels/" + settings_.channel)) return std::string(bytes->data);
    engine::Log::warning("Host: no channel configuration assets/channels/" + settings_.channel +
                         ".json; the game keeps its defaults");
    return "";
}

std::string DevHost::privacyText() const {
    // Read anew for each request, so an edited file shows the next time the text is asked for. A
    // file that cannot be read gives a warning and an empty text, and the game runs on.
    if (auto text = engine::readWholeFile(settings_.privacyFile)) return *text;
    engine::Log::warning("Host: no privacy text at " + settings_.privacyFile.string());
    return "";
}

bool DevHost::chinese() const { return game::LanguageManager::mLanguage() == game::Language::Chinese; }

}  // namespace desktop
