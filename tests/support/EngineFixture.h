#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"

namespace testing_support {

// A temporary folder removed at the end of the test.
class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("truck-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A fresh headless engine per test: temporary data folder, a manual clock,
// the log captured (and kept off the console), 1/60 s frames.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { engine::Log::setConsoleEnabled(false); }

    void SetUp() override { startEngine(); }
    void TearDown() override { engine_.reset(); }

    // Restarts the engine on the same data folder (a new process, as far as
    // the store is concerned).
    void startEngine() {
        engine_.reset();
        auto clock = std::make_unique<engine::ManualClock>(engine::DateTime{2026, 12, 23, 10, 0, 0});
        clock_ = clock.get();
        engine::EngineConfig config;
        config.dataFolder = data_.path();
        config.clock = std::move(clock);
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        driver_ = std::make_unique<engine::HeadlessDriver>(*engine_);
    }

    engine::Engine& engine() { return *engine_; }
    engine::ManualClock& clock() { return *clock_; }
    void frames(int n) { driver_->frames(n); }
    void run(double seconds) { driver_->run(seconds); }
    const std::filesystem::path& dataFolder() const { return data_.path(); }

    engine::LogCapture log;

private:
    TempFolder data_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
    engine::ManualClock* clock_ = nullptr;
};

}  // namespace testing_support
