// truck-game: the game in a desktop window with the development host.
#include <cstdio>
#include <string>
#include <vector>

#include "DesktopGame.h"
#include "DesktopOptions.h"

// Exits with 0 after printing the help, 2 for options that cannot be parsed, 1 when the game
// cannot be created, and otherwise with the result of run(). Help is recognised only as the first
// argument.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::puts(desktop::kUsage);
        return 0;
    }
    std::string error;
    auto options = desktop::parseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "truck-game: %s\n%s\n", error.c_str(), desktop::kUsage);
        return 2;
    }
    auto game = desktop::DesktopGame::create(*options);
    if (!game) return 1;
    return game->run();
}
