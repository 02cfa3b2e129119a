// Feeds each file named on the command line once to the fuzz target named
// first, the way libFuzzer replays a corpus, so the suite's sanitizer builds
// (gcc, no libFuzzer) run every committed seed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "FuzzTargets.h"

int main(int argc, char** argv) {
    const FuzzTarget* target = nullptr;
    if (argc >= 2) {
        const auto named = std::ranges::find(kFuzzTargets, std::string_view(argv[1]), &FuzzTarget::name);
        if (named != kFuzzTargets.end()) target = &*named;
    }
    if (!target || argc < 3) {
        std::fprintf(stderr, "usage: %s TARGET FILE...\ntargets:", argv[0]);
        for (const FuzzTarget& t : kFuzzTargets) std::fprintf(stderr, " %.*s", int(t.name.size()), t.name.data());
        std::fprintf(stderr, "\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        target->testOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("replayed %d inputs\n", argc - 2);
    return 0;
}
