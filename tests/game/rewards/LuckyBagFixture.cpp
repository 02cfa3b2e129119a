/*
 * Puts the lucky-bag operations in a known state and measures what they pay out. SetUp loads both
 * templates, sets the balance and records it, and the gain readers subtract that record from the
 * live store. A test with several payouts therefore calls resetBalance between them. The prize
 * check ties the one logged prize line to those gains.
 */
#include "LuckyBagFixture.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "game/progress/BrawnManager.h"
#include "game/rewards/LuckyBagPrizes.h"
#include "game/ui/UIManagerK.h"

using game::BrawnManager;

namespace lucky_bag_test {

void LuckyBagTest::SetUp() {
    PanelTest::SetUp();
    operation()->LBR = engine::Resources::load<engine::Prefab>("Prefabs/FDY");
    operation()->RP = engine::Resources::load<engine::Prefab>("Prefabs/FD");
    BrawnManager::Instance().Coins(500);
    BrawnManager::Instance().Brawns(5);
    // Comes after both setters, otherwise the jump to the starting balance would itself count as a
    // gain.
    resetBalance();
}

void LuckyBagTest::startOperation(const std::string& operation) {
    send("callAcceptOperate", operation);
    run(0.5);
}

int LuckyBagTest::coinsGained() const { return BrawnManager::Instance().Coins() - coins_; }
int LuckyBagTest::staminaGained() const { return BrawnManager::Instance().Brawns() - stamina_; }

void LuckyBagTest::resetBalance() {
    coins_ = BrawnManager::Instance().Coins();
    stamina_ = BrawnManager::Instance().Brawns();
}

std::vector<std::string> LuckyBagTest::prizeLines() const {
    std::vector<std::string> out;
    for (const auto& line : log.lines())
        if (line.text.starts_with("奖励")) out.push_back(line.text);
    return out;
}

void LuckyBagTest::expectOnePrizePaid() {
    const auto lines = prizeLines();
    // Leaves the function here on an empty list, so front() below has an element.
    ASSERT_EQ(lines.size(), 1u);
    bool matched = false;
    for (const game::LuckyBagPrize& prize : game::luckyBagPrizes())
        if (prize.logLine == lines.front())
            matched = prize.coins == coinsGained() && prize.stamina == staminaGained();
    EXPECT_TRUE(matched) << lines.front() << ": +" << coinsGained() << " coins, +" << staminaGained() << " stamina";
}

std::vector<engine::GameObject*> LuckyBagTest::bags() const {
    std::vector<engine::GameObject*> out;
    engine::GameObject& canvas = game::UIManagerK::Instance().canvasTrans->gameObject();
    // A destroyed bag stays a child until the frame ends, hence the isDestroying test.
    for (const auto& child : canvas.children())
        if (child->name() == "FDBtn" && !child->isDestroying()) out.push_back(child.get());
    return out;
}

}  // namespace lucky_bag_test
