// truck-game: the game in a desktop window with the development host.
#include <cstdio>
#include <string>
#include <vector>

#include "DesktopGame.h"
#include "DesktopOptions.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = desktop::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "truck-game: %s\n%s\n", error.c_str(), desktop::kUsage);
        return 2;
    }
    auto game = desktop::DesktopGame::create(*options);
    if (!game) return 1;
    return game->run();
}
