/*
 * Plays one seeded run of the game in a fresh temporary folder, up to its first fault or its last
 * step. play() starts an engine and then calls step() in a loop. Game frames pass through frame(),
 * which delivers the host answers now due, advances the game and runs the log and ledger checks; a
 * fault stored there ends the loops. stopGame() and startGame() work as a pair: engine, driver and
 * host rules are built anew, while the data folder, clock reading, random source and counters
 * carry over.
 */
#include "Session.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "engine/platform/HostBinding.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/ScriptedAnswers.h"
#include "game/localization/LanguageManager.h"
#include "game/progress/GrantLedger.h"
#include "game/ui/UIManagerK.h"

namespace monkey {
namespace {

constexpr std::size_t kRecentSteps = 16;

// The name joins process and seed, as in truck-monkey-4711-7. A failed removal is ignored, but a
// failed creation throws out of the Session constructor.
std::filesystem::path freshFolder(std::uint32_t seed) {
    // The process id keeps two runs at once (CI and a long run) apart.
    auto folder = std::filesystem::temp_directory_path() /
                  ("truck-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

// answers_ draws from random_ by reference, so moves and video fates share one sequence: a draw
// added, dropped or reordered changes everything the seed plays after it.
Session::Session(std::uint32_t seed, std::vector<std::string> channelPayloads, Figures& figures)
    : seed_(seed),
      channelPayloads_(std::move(channelPayloads)),
      figures_(figures),
      random_(seed),
      dataFolder_(freshFolder(seed)),
      answers_(random_) {
    // Somewhen in 2026, at any hour: the first start of a new player.
    clockSeconds_ = static_cast<double>(engine::DateTime{2026, 1, 1, 0, 0, 0}.toLocalSeconds()) +
                    random_.range(0, 365 * 24 * 3600);
    language_ = random_.range(0, 2) == 0 ? "zh-CN" : "en-US";
}

// The game has to stop before its data folder is removed. The totals go into figures_, which must
// outlive the session.
Session::~Session() {
    stopGame();
    for (std::size_t i = 0; i < kFateCount; ++i) figures_.answers[i] += answers_.counts()[i];
    figures_.grantsChecked += ledger_.grantsChecked();
    figures_.videosPaid += ledger_.videosPaid();
    figures_.expectedErrors += log_.expectedErrors();
    std::error_code ec;
    std::filesystem::remove_all(dataFolder_, ec);
}

void Session::startGame() {
    engine::EngineConfig config;
    config.dataFolder = dataFolder_;
    auto clock = std::make_unique<engine::ManualClock>(
        engine::DateTime::fromLocalSeconds(static_cast<std::int64_t>(clockSeconds_)));
    // The raw pointer is taken before the config receives ownership, and is valid only until
    // engine_ is reset.
    clock_ = clock.get();
    config.clock = std::move(clock);
    config.seed = seed_;
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    driver_ = std::make_unique<engine::HeadlessDriver>(*engine_);
    game::LanguageManager::overrideSystemLanguage(language_);

    auto& host = engine::HostBinding::current().install<engine::ScriptedHost>();
    game::ScriptedAnswers::defaults(host);
    game::ScriptedAnswers::shortcut(host, random_.range(0, 2) == 0);
    game::ScriptedAnswers::privacy(host, "monkey privacy text");
    if (!channelPayloads_.empty())
        game::ScriptedAnswers::channel(host,
                                       channelPayloads_[random_.range(0, static_cast<int>(channelPayloads_.size()))]);
    // No reply is given here; if the request's fate has an answer, a later frame() sends it.
    for (std::string_view method : {game::ClientIde::Video, game::ClientIde::TestVideo})
        host.setRule(std::string(method), [this](const std::string& tag) {
            onVideoRequest(tag);
            return std::optional<engine::ScriptedHost::Reply>();
        });
    engine_->scenes().sceneLoaded.subscribe([this](engine::Scene&, engine::LoadSceneMode) { ++sceneLoads_; });
    ledger_.restarted();
    engine_->scenes().loadScene(0);
    frame();
}

void Session::stopGame() {
    if (!engine_) return;
    // Read while the engine still owns the clock, so that the next start resumes from this time.
    clockSeconds_ = clock_->localSeconds();
    answers_.forget();
    driver_.reset();
    engine_.reset();
    clock_ = nullptr;
}

void Session::onVideoRequest(const std::string& tag) {
    ++requests_;
    ledger_.requested(requests_, tag);
    answers_.requested(requests_, tag, engine_->time().time, shownPanels());
}

std::vector<std::string> Session::shownPanels() const {
    std::vector<std::string> shown;
    if (game::UIManagerK* manager = game::UIManagerK::existing())
        for (const auto& entry : manager->panelStates())
            if (entry.state == game::UIManagerK::PanelState::Shown) shown.push_back(entry.name);
    return shown;
}

void Session::frame() {
    // due() returns a list of its own, so a request made while an answer is being delivered can
    // join the pending ones without disturbing the loop below.
    const std::vector<Answer> answers = answers_.due(engine_->time().time, shownPanels(), sceneLoads_);
    ledger_.answersArrive(answers);
    for (const Answer& a : answers)
        engine::HostBinding::receive(game::ClientIdeMessage::kObjectName, a.watched ? "callMsg" : "callFail",
                                     a.watched ? "monkey watched" : "monkey closed the video");
    driver_->frames(1);
    ++figures_.frames;
    // A fault already found is kept, so later frames can't replace the first cause.
    if (fault_) return;
    if (auto line = log_.unexpected()) fault_ = "an unexpected error line: " + *line;
    else if (auto wrong = ledger_.afterFrame(game::GrantLedger::Instance())) fault_ = *wrong;
}

void Session::frames(int count) {
    for (int i = 0; i < count && !fault_; ++i) frame();
}

// Counts 60 frames to a second, rounded to the nearest: 2.51 s gives 151 frames.
void Session::runFor(double seconds) { frames(static_cast<int>(seconds * 60.0 + 0.5)); }

void Session::traceSteps() {
    trace_ = true;
    ledger_.onGrant = [this](const game::Grant& g) {
        std::printf("seed %u grant %s\n", seed_, describe(g).c_str());
    };
}

void Session::note(std::string step) {
    recent_.push_back("step " + std::to_string(stepIndex_) + ": " + std::move(step));
    if (trace_) std::printf("seed %u %s\n", seed_, recent_.back().c_str());
    if (recent_.size() > kRecentSteps) recent_.pop_front();
}

std::optional<std::string> Session::play(int steps) {
    startGame();
    for (stepIndex_ = 0; stepIndex_ < steps && !fault_; ++stepIndex_) {
        step();
        ++figures_.steps;
    }
    // The loop has already moved stepIndex_ on: a fault in step 0 leaves it at 1 and is reported
    // as step 0, while a value of 0 means the fault came in startGame(), before any step.
    if (!fault_) return std::nullopt;
    return (stepIndex_ == 0 ? std::string("the first frame") : "step " + std::to_string(stepIndex_ - 1)) + ": " +
           *fault_;
}

}  // namespace monkey
