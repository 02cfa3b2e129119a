#pragma once
#include <string>
#include <string_view>

#include "../ui/PanelFixture.h"

namespace rewards_test {

// The reward panels from their real assets, with a fixed seed.
class RewardsTest : public panel_test::PanelTest {
protected:
    // An empty wallet, so a prize shows as what it adds.
    void SetUp() override;

    // The game stopped and started again on the same data folder.
    void restart();
    // Shows the panel by its class name and lets it settle.
    void open(std::string_view panel);
    // Coins plus stamina: any one prize shows as its count.
    int wallet() const;

    // Log lines that start with prefix.
    int logged(std::string_view prefix) const;
    // Prizes granted so far by the wheel and the nine-grid ("奖励…" lines).
    int prizesGranted() const { return logged("奖励"); }
    // Whether the tips panel waits for the player to take a prize.
    bool prizeShown();
    // Takes the prize on the tips panel; false when none is shown.
    bool takePrize();
};

// Pearson's chi-square of counts against equal expectations.
double chiSquare(const int* counts, int bins, double expectedEach);

}  // namespace rewards_test
