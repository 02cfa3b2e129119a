/*
 * Picks the number of taps, starts the tapping and pays a prize from the apology list.
 */
#include "game/rewards/ApologizeFDPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/rewards/LuckyBagPrizes.h"
#include "game/progress/GrantLedger.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ApologizeFDPanel);

void ApologizeFDPanel::Init() {
    // videoThreshold divides before it multiplies, in whole numbers: 7 or 8 taps give a threshold
    // of 4, 9 taps give 6.
    btnMax = engine::Engine::current().random().range(7, 10);
    startTapping();
}

void ApologizeFDPanel::GetReward() {
    GrantLedger::Cause cause("ApologizeFDPanel.GetReward");
    grantLuckyBagPrize(apologyPrizes());
}

}  // namespace game
