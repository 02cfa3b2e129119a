#pragma once
#include <random>
#include <string>

namespace killtest {

// A truck-sim run of play that writes the store and the save file often:
// the start, then moves drawn at random. Half the runs play the game from
// its main panel (video top-ups, sign-ins with the clock a day further, the
// gift pack, the wheel, car purchases, level wins: mostly the store), half
// the template menus on the save file (sound switches, coin purchases, car
// purchases: the save file). A move that does not fit the state it meets (a
// panel not open, a button gone) fails in truck-sim and play goes on.
struct PlayScript {
    bool menus = false;  // truck-sim --start menu
    std::string text;
};

PlayScript playScript(std::mt19937& random, int moves);

}  // namespace killtest
