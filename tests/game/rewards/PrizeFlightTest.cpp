// A taken prize flies from the tips panel to the main panel's counter it
// fills and is gone when it lands; with no main panel up nothing flies.
#include <gtest/gtest.h>

#include <cmath>

#include "RewardsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/WidgetPath.h"
#include "game/progress/BrawnManager.h"
#include "game/rewards/TurnPanel.h"
#include "game/ui/MainPanel.h"
#include "game/ui/TipsPanel.h"
#include "game/ui/UIManagerK.h"

using namespace game;

namespace {

class PrizeFlightTest : public rewards_test::RewardsTest {
protected:
    // Spins the wheel once and takes the prize; the counter path it fills.
    std::string spinAndTake() {
        BrawnManager::Instance().Coins(500);
        UIManagerK::Instance().ShowPanel<TurnPanel>();
        run(0.5);
        EXPECT_TRUE(tap("TurnPanel/coinDrawBtn"));
        run(TurnPanel::kSpinSeconds + 0.5);
        const bool stamina = TurnPanel::prizeAt(UIManagerK::Instance().GetPanel<TurnPanel>()->dwId).kind == TipsPanel::kStamina;
        EXPECT_TRUE(tap("TipsPanel/getBtn"));
        return stamina ? "MainPanel/brawns" : "MainPanel/coins";
    }
    float distanceTo(engine::GameObject& flight, const std::string& counter) {
        const engine::Vec3 a = flight.transform().position(), b = engine::findWidget(counter)->transform().position();
        return std::hypot(a.x - b.x, a.y - b.y);
    }
};

TEST_F(PrizeFlightTest, TheTakenPrizeFliesToItsCounterAndIsGoneWhenItLands) {
    UIManagerK::Instance().ShowPanel<MainPanel>();
    run(1);
    const std::string counter = spinAndTake();
    engine::GameObject* flight = engine::GameObject::find("PrizeFlight");
    ASSERT_NE(flight, nullptr);
    const float start = distanceTo(*flight, counter);
    frames(12);
    ASSERT_EQ(engine::GameObject::find("PrizeFlight"), flight);
    EXPECT_LT(distanceTo(*flight, counter), start);
    run(1);
    EXPECT_EQ(engine::GameObject::find("PrizeFlight"), nullptr);
    EXPECT_EQ(errors(), "");
}

TEST_F(PrizeFlightTest, NothingFliesWithoutTheMainPanel) {
    spinAndTake();
    EXPECT_EQ(engine::GameObject::find("PrizeFlight"), nullptr);
    EXPECT_EQ(errors(), "");
}

}  // namespace
