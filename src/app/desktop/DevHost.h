#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "DesktopOptions.h"
#include "engine/core/Function.h"
#include "engine/core/Object.h"
#include "engine/platform/HostBinding.h"

namespace desktop {

class DevOverlay;

// The sample ads' pictures (in web/, beside the page's host that sends the same).
inline constexpr const char* kSamplePicture = "ad-sample-truck.png";
inline constexpr const char* kSampleIcon = "ad-sample-icon.png";

// The desktop's development host: every host method the game calls, carried
// out in the window the way a channel's host would, answering through the
// game's receiver at the start of the next frame. Every call is logged and
// listed in the overlay's call list (F1).
class DevHost final : public engine::HostBackend {
public:
    struct Settings {
        AdAnswers ads = AdAnswers::Manual;
        std::string channel = "test";        // assets/channels/<channel>.json
        std::filesystem::path privacyFile;  // the text of the privacy policy
        engine::Function<void()> quit;         // the game asked to end
        bool sampleNativeAds = false;       // native placements answered with a sample ad
        std::string samplePictures;         // where the sample ads' pictures are ("": texts only)
    };

    DevHost(Settings settings, DevOverlay& overlay);
    bool call(const std::string& method, const std::string& argument) override;

private:
    using Method = engine::Function<void(const std::string& argument)>;
    void video(const std::string& tag);
    std::string channelConfiguration() const;
    std::string privacyText() const;
    bool chinese() const;

    Settings settings_;
    engine::Ref<DevOverlay> overlay_;
    std::map<std::string, Method, std::less<>> methods_;
    bool shortcutInstalled_ = false;
};

}  // namespace desktop
