#pragma once
// The engine a game benchmark runs on: quiet, on a manual clock, a fresh data
// folder of its own (removed again with it), the host answering as scripted.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/HostBinding.h"
#include "engine/platform/ScriptedHost.h"
#include "game/host/ScriptedAnswers.h"

struct GameBenchEngine {
    explicit GameBenchEngine(const std::string& folder)
        : data(std::filesystem::temp_directory_path() / folder), engine(configured(data)) {
        game::ScriptedAnswers::defaults(engine::HostBinding::current().install<engine::ScriptedHost>());
    }
    ~GameBenchEngine() {
        engine.reset();
        std::filesystem::remove_all(data);
    }

    std::filesystem::path data;
    std::unique_ptr<engine::Engine> engine;

private:
    static std::unique_ptr<engine::Engine> configured(const std::filesystem::path& data) {
        engine::Log::setConsoleEnabled(false);
        std::filesystem::remove_all(data);
        engine::EngineConfig config;
        config.dataFolder = data;
        config.clock = std::make_unique<engine::ManualClock>();
        return std::make_unique<engine::Engine>(std::move(config));
    }
};
