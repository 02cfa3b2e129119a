#pragma once
#include <string>
#include <vector>

#include "../ui/PanelFixture.h"
#include "engine/core/GameObject.h"

namespace lucky_bag_test {

// The lucky-bag features as the host starts them: the operation receiver
// holds the real templates, the store a known balance.
class LuckyBagTest : public panel_test::PanelTest {
protected:
    void SetUp() override;

    // The host asks for "Random props" or "Lucky bag rain"; the panel is up.
    void startOperation(const std::string& operation);
    // What the store gained since SetUp (or the last resetBalance).
    int coinsGained() const;
    int staminaGained() const;
    void resetBalance();
    // The prize log lines ("奖励…") so far.
    std::vector<std::string> prizeLines() const;
    // Whether a gain matches exactly one logged prize of the lucky bag.
    void expectOnePrizePaid();
    // The falling bags on the canvas.
    std::vector<engine::GameObject*> bags() const;

private:
    int coins_ = 0, stamina_ = 0;
};

}  // namespace lucky_bag_test
