// truck-sim: the game headless, driven by a script; see README.md.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "SimOptions.h"
#include "Simulator.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = sim::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "truck-sim: %s\n%s\n", error.c_str(), sim::kUsage);
        // Exit status 2 means that the script never started, 1 that at least one command failed,
        // and 0 that all were carried out.
        return 2;
    }
    std::ifstream file;
    if (!options->script.empty()) {
        file.open(options->script);
        if (!file) {
            std::fprintf(stderr, "truck-sim: cannot read %s\n", options->script.string().c_str());
            return 2;
        }
    }
    std::istream& in = options->script.empty() ? std::cin : file;

    bool allDone = true;
    {
        // The inner block destroys the simulator before the flush below, so lines printed during
        // its shutdown are flushed too and come before the exit status.
        sim::Simulator simulator(*options, [](std::string_view line) {
            std::cout.write(line.data(), static_cast<std::streamsize>(line.size()));
            std::cout.put('\n');
        });
        // execute stands left of &&, so later lines still run after one has failed.
        for (std::string line; std::getline(in, line);) allDone = simulator.execute(line) && allDone;
    }
    std::cout.flush();
    return allDone ? 0 : 1;
}
