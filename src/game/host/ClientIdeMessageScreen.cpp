// Screen adaptation after scene loads and on the host's request.
#include "engine/core/Log.h"
#include "game/host/ClientIdeMessage.h"

namespace game {

void ClientIdeMessage::OnSceneLoaded(engine::Scene&, engine::LoadSceneMode) { AdjustCanvasScalers(""); }

void ClientIdeMessage::AdjustCanvasScalers(const std::string&) {}

void ClientIdeMessage::OnScreenResize(int screenWidth, int screenHeight) {
    engine::Log::info("Window resized to: " + std::to_string(screenWidth) + "x" + std::to_string(screenHeight));
}

}  // namespace game
