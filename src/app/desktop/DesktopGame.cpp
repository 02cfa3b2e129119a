/*
 * Opens the game's window, connects the development host and overlay to it, and picks the scene to
 * begin with. The constructor does the wiring and loads the scene; run then either plays on, or
 * steps a fixed number of frames and saves the last one as a picture.
 */
#include "DesktopGame.h"

#include "DevHost.h"
#include "DevOverlay.h"
#include "engine/core/Log.h"
#include "engine/platform/desktop/Screenshot.h"
#include "game/localization/LanguageManager.h"
#include "game/ui/PanelPreview.h"

namespace desktop {
namespace {

const std::filesystem::path kBundledPrivacyText = TRUCK_PRIVACY_TEXT;
const std::filesystem::path kSamplePictureFolder = TRUCK_SAMPLE_PICTURES;

}  // namespace

std::unique_ptr<DesktopGame> DesktopGame::create(const DesktopOptions& options) {
    engine::EngineConfig config;
    config.dataFolder = options.dataFolder;
    auto runner = engine::DesktopRunner::open(
        {.title = "Truck", .width = options.width, .height = options.height, .visible = !options.hidden},
        std::move(config));
    if (!runner) return nullptr;
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<DesktopGame>(new DesktopGame(options, std::move(runner)));
}

DesktopGame::DesktopGame(const DesktopOptions& options, std::unique_ptr<engine::DesktopRunner> runner)
    : options_(options), runner_(std::move(runner)) {
    if (options.language) game::LanguageManager::overrideSystemLanguage(*options.language);
    DevOverlay& overlay = DevOverlay::create();
    runner_->input().interceptKey = [&overlay](int key) { return overlay.handleKey(key); };
    engine::DesktopWindow& window = runner_->window();
    // Started before the host is installed because the host's settings take its address. Without a
    // server the host gets an empty address and sends its sample ads without pictures.
    if (options.sampleNativeAds) samplePictures_ = SamplePictureServer::start(kSamplePictureFolder, {kSamplePicture, kSampleIcon});
    engine::HostBinding::current().install<DevHost>(
        DevHost::Settings{options.ads, options.channel,
                          options.privacyFile.empty() ? kBundledPrivacyText : options.privacyFile,
                          [&window] { window.requestClose(); }, options.sampleNativeAds,
                          samplePictures_ ? samplePictures_->baseUrl() : ""},
        overlay);
    // A start scene wins over panels if both are given; with neither, scene 0 opens.
    if (!options.startScene.empty()) {
        runner_->engine().scenes().loadScene(options.startScene);
    } else if (options.panels.empty()) {
        runner_->engine().scenes().loadScene(0);
    } else {
        game::PanelPreview::install(options.panels);
        runner_->engine().scenes().loadScene(game::PanelPreview::kSceneName);
    }
}

int DesktopGame::run() {
    if (options_.frames > 0) return runForScreenshot();
    runner_->run();
    return 0;
}

int DesktopGame::runForScreenshot() {
    // Counts from 1 so that the last frame is left for after the loop, where it is captured
    // without being presented: with 3 frames, two are presented and the third is saved.
    for (int i = 1; i < options_.frames; ++i) {
        runner_->frame();
        runner_->present();
    }
    runner_->frame();
    if (!engine::writePng(runner_->capture(), options_.screenshot)) return 1;
    engine::Log::info("Screenshot: " + options_.screenshot.string());
    return 0;
}

}  // namespace desktop
