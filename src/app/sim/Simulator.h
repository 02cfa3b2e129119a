#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "SimOptions.h"
#include "WriteLog.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Function.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/platform/ScriptedHost.h"

namespace sim {

// The game headless from its first scene with a scripted host, driven by
// commands, one a line, each event printed as one line:
//   host> METHOD ARGUMENT   log> LEVEL TEXT   scene> NAME   = ANSWER   error> WHY
class Simulator {
public:
    Simulator(const SimOptions& options, engine::Function<void(std::string_view)> print);
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // One script line; false when it could not be carried out.
    bool execute(std::string_view line);

private:
    using Command = bool (Simulator::*)(std::string_view arguments);

    bool fail(std::string_view why);
    void answer(std::string_view text);

    bool now(std::string_view arguments);
    bool run(std::string_view arguments);
    bool frames(std::string_view arguments);
    bool host(std::string_view arguments);
    bool answerRule(std::string_view arguments);
    bool ask(std::string_view arguments);
    bool tap(std::string_view path);
    bool touch(std::string_view arguments);
    bool key(std::string_view arguments);
    bool active(std::string_view path);
    bool text(std::string_view path);
    bool scene(std::string_view arguments);
    bool panels(std::string_view arguments);
    bool prefs(std::string_view arguments);
    bool save(std::string_view arguments);
    bool grants(std::string_view arguments);
    bool timescale(std::string_view arguments);
    bool clock(std::string_view arguments);
    bool time(std::string_view arguments);
    bool channel(std::string_view arguments);

    engine::Function<void(std::string_view)> print_;
    std::filesystem::path ownedDataFolder_;  // removed at the end when we made it
    engine::Log::SinkId logSink_ = 0;
    std::unique_ptr<WriteLog> writeLog_;  // before the engine: it sees the engine's last writes
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
    engine::ManualClock* clock_ = nullptr;
    engine::ScriptedHost* host_ = nullptr;
    std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace sim
