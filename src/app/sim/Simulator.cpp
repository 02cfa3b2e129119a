/*
 * Builds the engine with a manual clock and a scripted host, then turns script lines into calls on
 * them. execute looks up the handler in commands_ and passes it the rest of the line; the handler
 * reports through answer or fail. Log messages, host calls and scene loads go to the same print_
 * callback from hooks set in the constructor, so they appear between the answers in the order they
 * happen. The hooks hold this, which is why the order of setup and teardown matters.
 */
#include "Simulator.h"

#include <cstdio>
#include <random>
#include <system_error>

#include "SimText.h"
#include "game/host/Decimal.h"
#include "engine/core/SceneSystem.h"
#include "engine/platform/HostBinding.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Screen.h"
#include "game/host/ScriptedAnswers.h"
#include "game/localization/LanguageManager.h"

namespace sim {
namespace {

// create_directories accepts a folder that already exists, so only the two random numbers in the
// name keep separate runs apart.
std::filesystem::path freshFolder() {
    std::random_device rd;
    auto folder = std::filesystem::temp_directory_path() / ("truck-sim-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    return folder;
}

engine::DateTime machineTime() { return engine::platform::makeSystemClock()->now(); }

}  // namespace

Simulator::Simulator(const SimOptions& options, engine::Function<void(std::string_view)> print)
    : print_(std::move(print)) {
    engine::Log::setConsoleEnabled(false);
    // The sink captures this and stays registered until the destructor removes it by logSink_.
    logSink_ = engine::Log::addSink([this](engine::LogLevel level, std::string_view text) {
        print_(std::string("log> ") + engine::logLevelName(level) + " " + oneLine(text));
    });

    // Made after the sink, so a failure to open the file shows up as a log> line, and before the
    // engine, so that writes made while the engine is being built are recorded too.
    if (!options.writeLog.empty()) writeLog_ = std::make_unique<WriteLog>(options.writeLog);
    engine::EngineConfig config;
    // ownedDataFolder_ stays empty when the caller names a folder. The destructor goes by that and
    // deletes only a folder made here.
    if (options.dataFolder.empty()) ownedDataFolder_ = freshFolder();
    config.dataFolder = options.dataFolder.empty() ? ownedDataFolder_ : options.dataFolder;
    auto clock = std::make_unique<engine::ManualClock>(options.now.value_or(machineTime()));
    // The plain pointer must be taken before the move below, which leaves the local clock null.
    // The now and clock commands work through it.
    clock_ = clock.get();
    config.clock = std::move(clock);
    config.seed = options.seed;
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    driver_ = std::make_unique<engine::HeadlessDriver>(*engine_);

    // The host, its default answers and the onCall hook are in place before a scene is loaded, so
    // calls made by the first scene are answered and printed.
    host_ = &engine::HostBinding::current().install<engine::ScriptedHost>();
    game::ScriptedAnswers::defaults(*host_);
    host_->onCall = [this](const engine::ScriptedHost::Call& call) {
        print_("host> " + oneLine(call.method) + " " + oneLine(call.argument));
    };
    if (options.language) game::LanguageManager::overrideSystemLanguage(*options.language);
    // Subscribed before the first loadScene below, so that the first scene is announced as well.
    engine_->scenes().sceneLoaded.subscribe(
        [this](engine::Scene& scene, engine::LoadSceneMode) { print_("scene> " + scene.name()); });

    commands_ = {
        {"now", &Simulator::now},           {"run", &Simulator::run},
        {"frames", &Simulator::frames},     {"host", &Simulator::host},
        {"answer", &Simulator::answerRule}, {"scene", &Simulator::scene},
        {"panels", &Simulator::panels},     {"prefs", &Simulator::prefs},
        {"save", &Simulator::save},         {"timescale", &Simulator::timescale},
        {"tap", &Simulator::tap},           {"touch", &Simulator::touch},
        {"key", &Simulator::key},           {"active", &Simulator::active},
        {"text", &Simulator::text},         {"ask", &Simulator::ask},
        {"clock", &Simulator::clock},       {"time", &Simulator::time},
        {"channel", &Simulator::channel},   {"grants", &Simulator::grants},
    };

    if (options.screen) engine::Screen::setSize(options.screen->first, options.screen->second);
    if (options.startScene.empty()) engine_->scenes().loadScene(0);
    else engine_->scenes().loadScene(options.startScene);
    // One frame runs before the first script line is read, so frame counts seen by a script
    // include it.
    driver_->frames(1);
}

Simulator::~Simulator() {
    // The engine goes first, while the log sink and writeLog_ still exist, so messages and file
    // writes from its shutdown are still reported. The data folder is deleted only after that.
    engine_.reset();
    engine::Log::removeSink(logSink_);
    if (!ownedDataFolder_.empty()) {
        // With an error_code, remove_all reports failure instead of throwing, and an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(ownedDataFolder_, ec);
    }
}

bool Simulator::execute(std::string_view line) {
    // getline leaves the \r of a Windows line end in place, and it would otherwise become part of
    // the command name or its last argument.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t start = line.find_first_not_of(" \t");
    // Blank lines and lines starting with # count as carried out, so they do not affect the exit
    // status.
    if (start == std::string_view::npos || line[start] == '#') return true;
    line.remove_prefix(start);
    // Only the first space separates, so "now" receives a date and time with the space between
    // them intact. Without a space, substr(0, npos) is the whole line and the arguments are empty.
    // Further spaces stay in the arguments: "run  2" with two spaces passes " 2", which
    // parseSeconds refuses.
    const std::size_t space = line.find(' ');
    const std::string_view name = line.substr(0, space);
    const std::string_view arguments = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
    auto it = commands_.find(name);
    if (it == commands_.end()) return fail("unknown command: " + std::string(name));
    return (this->*(it->second))(arguments);
}

// Returns false so that a handler can print its reason and report failure in one return statement.
bool Simulator::fail(std::string_view why) {
    print_("error> " + oneLine(why));
    return false;
}

void Simulator::answer(std::string_view text) { print_("= " + oneLine(text)); }

bool Simulator::now(std::string_view arguments) {
    // "+90" moves the clock 90 seconds ahead, and the plain form sets it to the given time. Both
    // change only the clock and run no frames. parseSeconds refuses negative numbers, so the +
    // form cannot go back.
    if (!arguments.empty() && arguments.front() == '+') {
        auto seconds = parseSeconds(arguments.substr(1));
        if (!seconds) return fail("now +SECONDS: not a number of seconds: " + std::string(arguments));
        clock_->jump(*seconds);
        return true;
    }
    auto time = engine::DateTime::parse(arguments);
    if (!time) return fail("now takes YYYY-MM-DD HH:MM:SS or +SECONDS: " + std::string(arguments));
    clock_->set(*time);
    return true;
}

bool Simulator::run(std::string_view arguments) {
    auto seconds = parseSeconds(arguments);
    if (!seconds) return fail("run takes a number of seconds: " + std::string(arguments));
    driver_->run(*seconds);
    return true;
}

bool Simulator::frames(std::string_view arguments) {
    auto count = parseInteger<int>(arguments);
    // Zero is accepted; a sign of minus or a fraction such as 1.5 is not.
    if (!count || *count < 0) return fail("frames takes a whole number: " + std::string(arguments));
    driver_->frames(*count);
    return true;
}

bool Simulator::scene(std::string_view) {
    answer(engine_->scenes().active().name());
    return true;
}

bool Simulator::timescale(std::string_view) {
    answer(game::shortestDecimal(engine_->time().timeScale));
    return true;
}

bool Simulator::clock(std::string_view) {
    answer(clock_->now().format());
    return true;
}

bool Simulator::time(std::string_view) {
    // Milliseconds: sums of 1/60 s carry rounding noise further down.
    const engine::FrameTime& t = engine_->time();
    char text[96];
    std::snprintf(text, sizeof text, "frame=%lld time=%.3f unscaledTime=%.3f", static_cast<long long>(t.frameCount),
                  t.time, t.unscaledTime);
    answer(text);
    return true;
}

}  // namespace sim
