#pragma once
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/platform/ScriptedHost.h"

namespace scenario {

// The game from its first scene with a scripted host answering as
// truck-sim's defaults do (channel "{}", no pictures), driven by widget path.
class GameTest : public testing_support::EngineTest {
protected:
    void SetUp() override;

    // Loads the first scene and runs its first frame.
    void startGame();
    // A start with the consent already given, run until the main panel is
    // shown in the main scene and the start panel is gone.
    void startToMainPanel();
    // Frames until pred holds (true) or maxSeconds have passed (false).
    bool runUntil(const std::function<bool()>& pred, double maxSeconds);
    // The registered panels as "Name=state " pairs.
    std::string panels();
    // Press and release at the centre of the active widget at path (two frames).
    void tap(const std::string& path);
    bool active(const std::string& path);  // inactive objects are found too
    std::string text(const std::string& path);
    std::string scene();
    // A host message to the receiver, handled in the next frame (run here).
    void send(const std::string& method, const std::string& payload);
    // "METHOD ARGUMENT" lines of the calls since the last clear.
    std::vector<std::string> hostCalls() const;
    bool called(const std::string& method) const;
    // Names of the scenes loaded so far, in order.
    std::vector<std::string> loadedScenes;

    engine::ScriptedHost* host = nullptr;

private:
    engine::Object listener_;
};

}  // namespace scenario
