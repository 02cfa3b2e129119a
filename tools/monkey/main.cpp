// monkey: seeded random play of the whole game, headless, with the game's
// checks after every frame; see docs/monkey.md.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Figures.h"
#include "Process.h"
#include "Session.h"

namespace {

constexpr const char* kUsage =
    "usage: monkey [--seed N] [--seconds S] [--steps K] [--trace 1] [--channels DIR]\n"
    "  --seed N     the first seed (default 1); without --seconds only that seed\n"
    "  --seconds S  play seeds N, N+1, ... until S seconds have passed\n"
    "  --steps K    steps per seed (default 400)\n"
    "  --trace 1    print every step and the ledger's entries of each seed\n"
    "  --channels   the folder of example channel payloads (*.json)";

// Caches fill once, whichever seed first needs them (the UI font file alone
// is 5 MiB, all of them about 8 MiB, so the bound is above that); a leak
// grows with every seed. So the heap after the latest seed
// is held against the heap halfway through the seeds played so far: more
// than this over it counts as a leak.
constexpr std::size_t kHeapGrowthBound = 16u << 20;
// Spaces out only the printed heap lines; the growth check runs after each seed that passes.
constexpr std::chrono::minutes kHeapInterval{10};

struct Options {
    std::uint32_t seed = 1;
    std::optional<double> seconds;
    int steps = 400;
    bool trace = false;
    // TRUCK_CHANNELS is a macro that the build has to define.
    std::filesystem::path channels = TRUCK_CHANNELS;
};

// Reads flags and values in pairs. The result is empty for an unknown flag, an unreadable number,
// a flag without a value or fewer than one step. A repeated flag keeps its last value.
std::optional<Options> parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i], value = argv[i + 1];
        try {
            if (arg == "--seed") o.seed = static_cast<std::uint32_t>(std::stoul(value));
            else if (arg == "--seconds") o.seconds = std::stod(value);
            else if (arg == "--steps") o.steps = std::stoi(value);
            else if (arg == "--channels") o.channels = value;
            else if (arg == "--trace") o.trace = value == "1";
            else return std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    // argc counts the program name, so complete pairs make it odd. With --seed 7 --trace it is 4:
    // the loop passes over the lone flag, and this rejects it.
    if (argc % 2 == 0 || o.steps < 1) return std::nullopt;
    return o;
}

std::vector<std::string> channelPayloads(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With ec, a folder that can't be opened gives an empty range instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // the same example numbers every run
    std::vector<std::string> payloads;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        payloads.push_back(text.str());
    }
    return payloads;
}

double mib(std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

}  // namespace

// The exit status is 0 when every seed passed, 1 for a fault or heap growth and 2 for bad
// arguments.
int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "%s\n", kUsage);
        return 2;
    }
    const auto payloads = channelPayloads(options->channels);
    // Only a warning: sessions run without payloads and skip the moves that need one.
    if (payloads.empty()) std::fprintf(stderr, "monkey: no channel payloads in %s\n", options->channels.c_str());
    monkey::printOnDeath();

    using Clock = std::chrono::steady_clock;
    const auto begin = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - begin).count(); };
    monkey::Figures figures;
    std::printf("heap at start: %.2f MiB\n", mib(monkey::liveHeapBytes()));
    std::vector<std::size_t> heapAfterSeed;
    auto nextSample = begin + kHeapInterval;
    int status = 0;
    std::uint32_t seed = options->seed;
    // At least one seed is played. The time is looked at between seeds, so the last one may end
    // past the limit.
    do {
        std::optional<std::string> fault;
        std::deque<std::string> recent;
        {
            // The inner block ends the session before the heap is read, so that its engine is gone
            // and its totals are in figures. fault and recent are declared outside it to outlive
            // the session.
            monkey::Session session(seed, payloads, figures);
            if (options->trace) session.traceSteps();
            fault = session.play(options->steps);
            recent = session.recentSteps();
        }
        ++figures.seeds;
        if (fault) {
            std::printf("FAIL seed %u %s\nthe last steps:\n", seed, fault->c_str());
            for (const std::string& s : recent) std::printf("  %s\n", s.c_str());
            std::printf("replay: monkey --seed %u --steps %d\n", seed, options->steps);
            status = 1;
            // Leaves before seed is raised, so it still names the failing one.
            break;
        }
        const std::size_t heap = monkey::liveHeapBytes();
        if (heapAfterSeed.empty()) std::printf("heap after the first seed: %.2f MiB\n", mib(heap));
        heapAfterSeed.push_back(heap);
        // Rounded down: after 1 seed this is that same seed, after 5 the third, after 10 the
        // fifth. Caches filled by then count on both sides of the comparison.
        const std::size_t halfway = heapAfterSeed[(heapAfterSeed.size() - 1) / 2];
        if (Clock::now() >= nextSample) {
            // Moves on by one interval only, so after a seed that took several, the next seeds
            // each print a line until it has caught up.
            nextSample += kHeapInterval;
            std::printf("heap at %.0f s: %.2f MiB (seed %u)\n", elapsed(), mib(heap), seed);
            std::fflush(stdout);
        }
        // With 40 MiB halfway, the run fails only above 56 MiB.
        if (heap > halfway + kHeapGrowthBound) {
            std::printf("FAIL the heap grew from %.2f MiB halfway to %.2f MiB by seed %u\n", mib(halfway), mib(heap),
                        seed);
            status = 1;
            break;
        }
        ++seed;
    } while (options->seconds && elapsed() < *options->seconds);

    // A passing run has already moved seed past the last one played: three passes from seed 1
    // leave it at 4 and print 1..3. A failure on seed 3 leaves it at 3 and prints the same range.
    std::printf("heap at end: %.2f MiB\nseed range %u..%u\nseconds %.0f\n%s", mib(monkey::liveHeapBytes()),
                options->seed, seed - (status == 0 ? 1 : 0), elapsed(), figures.lines().c_str());
    return status;
}
