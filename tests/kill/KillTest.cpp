// killtest: kills truck-sim with SIGKILL at random points of play, over and
// over on one data folder, and checks after each kill that the store and the
// save file hold what the game last saved (or, whole, the write the kill
// cut) and that a fresh start reads them without finding damage or
// tampering. See docs/reliability.md.
//   killtest --sim TRUCK-SIM --work DIR [--rounds N] [--seed S] [--seed-data DIR]
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "FreshStart.h"
#include "PlayScript.h"
#include "SimRun.h"
#include "WriteLogRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace fs = std::filesystem;
using std::chrono::microseconds;

namespace {

constexpr int kMovesPerRound = 40;
// A kill counted from a write's start lands within this: most land while
// the write is on its way to the disk, the rest just after.
constexpr microseconds kWithinWrite{3000};
constexpr const char* kFiles[] = {"prefs.json", "SavedGame.json"};
constexpr std::string_view kStartComplaints[] = {"Save file modification detected", "is damaged", "is malformed"};

struct Options {
    fs::path sim, work, seedData;
    int rounds = 20;
    std::uint32_t seed = std::random_device{}();
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i], value = argv[i + 1];
        if (arg == "--sim")
            o.sim = value;
        else if (arg == "--work")
            o.work = value;
        else if (arg == "--seed-data")
            o.seedData = value;
        else if (arg == "--rounds")
            o.rounds = std::stoi(value);
        else if (arg == "--seed")
            o.seed = static_cast<std::uint32_t>(std::stoul(value));
        else
            return false;
    }
    return argc % 2 == 1 && fs::exists(o.sim) && !o.work.empty() && o.rounds > 0;
}

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// How long a run of each kind lasts and how many writes it makes when left
// alone, on a copy of the first data folder: the kill points are drawn
// within that, so they scale with the build's speed.
struct Span {
    microseconds lasted{1};
    int writes = 1;
};

class Rounds {
public:
    explicit Rounds(const Options& o) : o_(o), random_(o.seed), data_(o.work / "data") {
        fs::remove_all(o.work);
        fs::create_directories(data_);
        if (!o.seedData.empty()) fs::copy(o.seedData, data_, fs::copy_options::recursive);
        for (const char* name : kFiles) onDisk_[name] = engine::readWholeFile(data_ / name);
        for (bool menus : {false, true}) spans_[menus] = measure(menus);
    }

    // False, with the reason printed, at the first round that fails.
    bool play(int round) {
        const killtest::PlayScript play = killtest::playScript(random_, kMovesPerRound);
        writeText(o_.work / "play.sim", play.text);
        const killtest::KillPoint kill = drawKill(spans_[play.menus]);
        const killtest::RunResult run = killtest::runAndKill(simRun(data_, play.menus), kill);
        day_ = engine::DateTime::fromLocalSeconds(day_.toLocalSeconds() + 86400);

        std::string why, cut = "none";
        if (!run.killed && WIFSIGNALED(run.status))
            why += "\ntruck-sim died of signal " + std::to_string(WTERMSIG(run.status));
        const auto writes = killtest::readWriteLog(engine::readWholeFile(o_.work / "writes.log").value_or(""));
        for (const char* name : kFiles) {
            auto it = writes.find(name);
            const killtest::FileWrites w = it == writes.end() ? killtest::FileWrites{} : it->second;
            completed_ += w.completed;
            if (w.cut) cut = name;
            const std::optional<std::string> now = engine::readWholeFile(data_ / name);
            if (now != (w.saved ? w.saved : onDisk_[name]) && (!w.cut || now != w.cut))
                why += std::string("\n") + name + " holds neither what was last saved nor the write the kill cut";
            onDisk_[name] = now;
        }
        const std::string said = engine::readWholeFile(o_.work / "play.out").value_or("");
        for (std::string_view complaint : kStartComplaints)
            if (said.find(complaint) != std::string::npos) why += "\nthe game said: " + std::string(complaint);
        why += killtest::checkFreshStart(data_, o_.work / "fresh");

        kills_ += run.killed;
        cuts_ += cut != "none";
        std::printf("round %d (%s): %s, %d writes begun, write cut: %s%s\n", round, play.menus ? "menus" : "game",
                    describe(kill, run).c_str(), run.writesBegun, cut.c_str(), why.empty() ? "" : " FAILED");
        if (!why.empty())
            std::printf("%s\n(the data folder, script and output are kept in %s)\n", why.c_str() + 1, o_.work.c_str());
        std::fflush(stdout);
        return why.empty();
    }

    void summary(int rounds, bool passed) const {
        std::printf("killtest: seed %u, %d rounds, %d kills, %d of them during a write, %d writes completed: %s\n",
                    o_.seed, rounds, kills_, cuts_, completed_, passed ? "every file intact" : "FAILED");
    }

private:
    killtest::SimRun simRun(const fs::path& data, bool menus) const {
        return {.sim = o_.sim,
                .data = data,
                .script = o_.work / "play.sim",
                .output = o_.work / "play.out",
                .writeLog = o_.work / "writes.log",
                .now = day_.format(),
                .menus = menus};
    }

    Span measure(bool menus) {
        const fs::path scratch = o_.work / "measure";
        fs::remove_all(scratch);
        fs::copy(data_, scratch, fs::copy_options::recursive);
        std::mt19937 random(o_.seed);
        killtest::PlayScript play;
        do play = killtest::playScript(random, kMovesPerRound);
        while (play.menus != menus);
        writeText(o_.work / "play.sim", play.text);
        const killtest::RunResult run =
            killtest::runAndKill(simRun(scratch, menus), {.delay = std::chrono::minutes(5)});
        fs::remove_all(scratch);
        return {std::max(run.lasted, microseconds(1)), std::max(run.writesBegun, 1)};
    }

    // Half the kills at a random time of the run, half within a random write.
    killtest::KillPoint drawKill(const Span& span) {
        if (std::bernoulli_distribution(0.5)(random_))
            return {.delay =
                        microseconds(std::uniform_int_distribution<std::int64_t>(0, span.lasted.count())(random_))};
        return {.afterWrite = std::uniform_int_distribution<int>(1, span.writes)(random_),
                .delay = microseconds(std::uniform_int_distribution<std::int64_t>(0, kWithinWrite.count())(random_))};
    }

    static std::string describe(const killtest::KillPoint& kill, const killtest::RunResult& run) {
        char text[96];
        const double ms = kill.delay.count() / 1000.0;
        if (kill.afterWrite == 0)
            std::snprintf(text, sizeof text, "kill %.1f ms after the start", ms);
        else
            std::snprintf(text, sizeof text, "kill %.2f ms after write %d began", ms, kill.afterWrite);
        return std::string(text) + (run.killed ? "" : " (it ended first)");
    }

    const Options& o_;
    std::mt19937 random_;
    fs::path data_;
    std::map<bool, Span> spans_;
    std::map<std::string, std::optional<std::string>> onDisk_;
    engine::DateTime day_ = *engine::DateTime::parse("2026-12-23 10:00:00");
    int kills_ = 0, cuts_ = 0, completed_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: killtest --sim TRUCK-SIM --work DIR [--rounds N] [--seed S] [--seed-data DIR]\n");
        return 2;
    }
    engine::Log::setConsoleEnabled(false);
    std::printf("killtest: seed %u, %d rounds (replay: --seed %u)\n", o.seed, o.rounds, o.seed);
    Rounds rounds(o);
    int round = 1;
    bool passed = true;
    for (; round <= o.rounds && passed; ++round) passed = rounds.play(round);
    rounds.summary(round - 1, passed);
    return passed ? 0 : 1;
}
