/*
 * Gives reward-panel tests a repeatable start, with a seeded random generator and an empty wallet,
 * and reads results back from the balance, the log and the panel states.
 */
#include "RewardsFixture.h"

#include "engine/core/Engine.h"
#include "game/progress/BrawnManager.h"
#include "game/ui/UIManagerK.h"

namespace rewards_test {

void RewardsTest::SetUp() {
    PanelTest::SetUp();
    engine().random().seed(20261223);
    game::BrawnManager::Instance().Coins(0);
    game::BrawnManager::Instance().Brawns(0);
}

// Runs the base SetUp, not this class's own, which would zero the coins and stamina a test
// compares across the restart.
void RewardsTest::restart() {
    PanelTest::SetUp();
    engine().random().seed(20261223);
}

void RewardsTest::open(std::string_view panel) {
    game::UIManagerK::Instance().ShowPanel(panel);
    run(0.5);
}

int RewardsTest::wallet() const {
    return game::BrawnManager::Instance().Coins() + game::BrawnManager::Instance().Brawns();
}

int RewardsTest::logged(std::string_view prefix) const {
    int n = 0;
    for (const auto& line : log.lines())
        if (line.text.starts_with(prefix)) ++n;
    return n;
}

bool RewardsTest::prizeShown() { return panelStates().find("TipsPanel=shown") != std::string::npos; }

bool RewardsTest::takePrize() {
    if (!prizeShown()) return false;
    const bool tapped = tap("TipsPanel/getBtn");
    run(1.2);
    return tapped;
}

double chiSquare(const int* counts, int bins, double expectedEach) {
    double sum = 0;
    // Counts {12, 8} with 10 expected give 0.4 + 0.4 = 0.8.
    for (int i = 0; i < bins; ++i) sum += (counts[i] - expectedEach) * (counts[i] - expectedEach) / expectedEach;
    return sum;
}

}  // namespace rewards_test
