// Screen adaptation after scene loads and on the host's request.
#include <charconv>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/Decimal.h"
#include "game/host/ScreenFit.h"

namespace game {

using engine::Log;

namespace {

// Accepts digits with an optional minus and nothing else, so "1080px", " 1080" and "" are refused.
// The range is checked by the caller.
std::optional<int> pixels(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "WIDTH_HEIGHT" (further pieces ignored), both at least one pixel.
std::optional<std::pair<int, int>> screenSizeOf(std::string_view payload) {
    const std::size_t cut = payload.find('_');
    if (cut == std::string_view::npos) return std::nullopt;
    const std::string_view rest = payload.substr(cut + 1);
    const auto w = pixels(payload.substr(0, cut));
    // With "1080_1920_x", rest is "1920_x" and the height is read from "1920". Without a second
    // underscore find gives npos, and substr takes all of rest.
    const auto h = pixels(rest.substr(0, rest.find('_')));
    if (!w || !h || *w < 1 || *h < 1) return std::nullopt;
    return std::make_pair(*w, *h);
}

// Null stands for no main camera as well as for one that is not orthographic; callers then leave
// the camera alone.
engine::Camera* orthographicMainCamera() {
    engine::Camera* camera = engine::Camera::main();
    return camera && camera->orthographic ? camera : nullptr;
}

}  // namespace

void ClientIdeMessage::OnSceneLoaded(engine::Scene&, engine::LoadSceneMode) {
    // Must be recorded before the fit below overwrites it. Later host requests start again from
    // this size, so repeated fits do not build on each other. A scene without an orthographic main
    // camera keeps the earlier value.
    if (engine::Camera* camera = orthographicMainCamera()) OldorthographicSize = camera->orthographicSize;
    AdjustCanvasScalers("");
}

void ClientIdeMessage::AdjustCanvasScalers(const std::string& payload) {
    // An empty payload, as OnSceneLoaded passes, means the current screen; otherwise the host's
    // size replaces it.
    std::pair<int, int> target{engine::Screen::width(), engine::Screen::height()};
    if (!payload.empty()) {
        auto size = screenSizeOf(payload);
        if (!size) {
            Log::error("AdjustCanvasScalers: 参数应为 宽_高 (像素), 消息已丢弃");
            return;
        }
        target = *size;
    }
    // width and height are the design resolution, not the target; both must be positive before
    // fitScreen gets them.
    if (width < 1 || height < 1) {
        Log::error("AdjustCanvasScalers: 设计分辨率无效: " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    const ScreenFit fit = fitScreen(width, height, target.first, target.second, OldorthographicSize);
    // No size is recorded before the first scene load after the receiver's:
    // the camera keeps its own until then.
    engine::Camera* camera = OldorthographicSize > 0 ? orthographicMainCamera() : nullptr;
    if (camera) camera->orthographicSize = fit.orthographicSize;
    // Every canvas found gets the same match value, and those without a scaler are left as they
    // are.
    for (engine::Canvas* canvas : engine::GameObject::findObjectsOfType<engine::Canvas>()) {
        auto* scaler = canvas->getComponent<engine::CanvasScaler>();
        if (!scaler) continue;
        scaler->setMatchWidthOrHeight(fit.match);
        const engine::Vec2 reference = scaler->referenceResolution();
        Log::info("Canvas ReferenceResolution: (" + shortestDecimal(reference.x) + ", " + shortestDecimal(reference.y) +
                  ")");
    }
}

// Only logs. The new size is not applied here; that takes a scene load or a call of
// AdjustCanvasScalers.
void ClientIdeMessage::OnScreenResize(int screenWidth, int screenHeight) {
    Log::info("Window resized to: " + std::to_string(screenWidth) + "x" + std::to_string(screenHeight));
}

}  // namespace game
