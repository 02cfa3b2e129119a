/*
 * Runs the game headless for a fuzz target: a scratch folder for its files, a clock moved by hand,
 * a scripted host and an HTTP transport that answers from memory. Time passes only through
 * frames(), which ticks the engine in steps of 1/60 s.
 */
#include "FuzzGame.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/net/Http.h"
#include "engine/platform/HostBinding.h"

namespace fuzz {
namespace {

// Native ad pictures never leave the process: every GET is answered at the
// next frame with its own address as the body (never a picture), and every
// third one fails.
class EchoTransport final : public engine::HttpTransport {
public:
    // Only queues the request; the answer is made in poll, so one cancelled before then gets none.
    void start(std::uint64_t id, const std::string& url, const engine::HttpLimits&) override {
        pending_.push_back({id, url});
    }
    void cancel(std::uint64_t id) override {
        std::erase_if(pending_, [id](const auto& p) { return p.first == id; });
    }
    std::vector<engine::HttpCompletion> poll() override {
        std::vector<engine::HttpCompletion> done;
        // The id decides, not chance: 3, 6 and 9 fail, which keeps a run repeatable.
        for (auto& [id, url] : pending_)
            done.push_back({id, id % 3 ? engine::HttpResult{.ok = true, .status = 200, .body = url}
                                       : engine::HttpResult{.error = "refused"}});
        pending_.clear();
        return done;
    }

private:
    std::vector<std::pair<std::uint64_t, std::string>> pending_;
};

}  // namespace

ScratchFolder::ScratchFolder(std::string_view target) {
    std::error_code ec;
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(memory, ec) ? memory : std::filesystem::temp_directory_path();
    path_ = base / ("truck-fuzz-" + std::string(target));
    // A failed check traps without running destructors, so an earlier run may have left its files
    // here.
    std::filesystem::remove_all(path_, ec);
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

FuzzGame::FuzzGame(std::string_view target) : dataFolder_(target) {
    engine::Log::setConsoleEnabled(false);
    engine::EngineConfig config;
    config.dataFolder = dataFolder_.path();
    config.clock = std::make_unique<engine::ManualClock>();
    engine = std::make_unique<engine::Engine>(std::move(config));
    host = &engine::HostBinding::current().install<engine::ScriptedHost>();
    engine->service<engine::Http>().setTransport(std::make_unique<EchoTransport>());
}

void FuzzGame::loadFirstScene() {
    engine->scenes().loadScene(0);
    frames(1);
}

// Members go in reverse order of declaration, which would remove the data folder first. The engine
// is therefore ended here, while its last saves still have a place to go.
FuzzGame::~FuzzGame() { engine.reset(); }

void FuzzGame::frames(int count) {
    for (int i = 0; i < count; ++i) engine->tick(1.0 / 60);
}

}  // namespace fuzz
