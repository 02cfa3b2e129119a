/*
 * Checks the ledger that records each change of a saved value together with its frame, clock time
 * and cause. Preference values are recorded as they are written, while the save file's record is
 * compared when it is saved, so its changes appear only then. Causes are scoped objects: a change
 * is attributed to those alive at that moment, and to "unattributed" when there are none. The
 * tests flatten entries into text lines and compare whole lists, so an extra, missing or reordered
 * entry fails too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/level/GameManager.h"
#include "game/progress/BrawnManager.h"
#include "game/progress/GrantLedger.h"
#include "game/progress/SaveData.h"
#include "game/progress/VX_SaveLoad.h"

using namespace game;

namespace {

using GrantLedgerTest = testing_support::EngineTest;

GrantLedger& ledger() { return GrantLedger::Instance(); }

// Leaves out frame and time, which would tie every expected list to the clock; the first test
// checks those two fields directly.
std::vector<std::string> lines() {
    std::vector<std::string> out;
    for (const Grant& g : ledger().entries())
        out.push_back(g.what + " " + g.before + " -> " + g.after + " by " + g.cause);
    return out;
}

TEST_F(GrantLedgerTest, AnEntryHoldsTheFrameTheClockAndTheCausesInnermostFirst) {
    frames(3);
    {
        // Declared outermost first but printed innermost first, joined by " via ". Both end with
        // the block, which is why the stamina change after it has no cause.
        GrantLedger::Cause paid(GrantLedger::videoCause("Coins"));
        GrantLedger::Cause feature("GetCoinsPanel.GetCoins");
        BrawnManager::Instance().AddCoins(2000);
    }
    BrawnManager::Instance().Brawns(4);
    ASSERT_EQ(ledger().entries().size(), 2u);
    const Grant& first = ledger().entries().front();
    EXPECT_EQ(first.frame, engine().time().frameCount);
    EXPECT_EQ(first.time, "2026-12-23 10:00:00");
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "coins 0 -> 2000 by GetCoinsPanel.GetCoins via video Coins watched",
                           "brawns 0 -> 4 by unattributed",
                       }));
}

TEST_F(GrantLedgerTest, OnlyChangesAreRecordedAndStoredKeysKeepTheirValues) {
    // Adding 0 leaves the balance as it was, so no entry is made; the second write of the same
    // skin value is dropped likewise. An absent key is shown as "none", not as 0.
    BrawnManager::Instance().AddCoins(0);
    grantInt("TovaItemSkin2", 1);
    grantInt("TovaItemSkin2", 1);
    grantString("checkDay", "2026-12-23");
    EXPECT_EQ(engine::Prefs::getInt("TovaItemSkin2"), 1);
    EXPECT_EQ(engine::Prefs::getString("checkDay"), "2026-12-23");
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "TovaItemSkin2 none -> 1 by unattributed",
                           "checkDay none -> 2026-12-23 by unattributed",
                       }));
}

TEST_F(GrantLedgerTest, TheOldestEntriesGoOnceTheLedgerIsFull) {
    // Entry i reads i-1 -> i. With two more entries than fit, "none -> 1" and "1 -> 2" are
    // dropped, and the oldest one left is "2 -> 3".
    for (std::size_t i = 1; i <= GrantLedger::kCapacity + 2; ++i) grantInt("TestCoins", static_cast<std::int32_t>(i));
    ASSERT_EQ(ledger().entries().size(), GrantLedger::kCapacity);
    EXPECT_EQ(ledger().entries().front().before, "2");  // the first two are gone
    EXPECT_EQ(ledger().entries().back().after, std::to_string(GrantLedger::kCapacity + 2));
}

// The level scenes' record in the save file: a change shows when it is saved.
TEST_F(GrantLedgerTest, SaveFileRewardsAreRecordedWhenSaved) {
    SaveData& record = SaveData::SetInstance(SaveData());
    // The cars are in the record before the first load, so the new game's save lists both of them,
    // even the locked one.
    record.InitializeCars(2, {true, false});
    VX_SaveLoad::LoadProgress();
    GameManager::Instance().CoinsPurchase(500);
    // Calls the level and car unlocks inside its own cause, hence the two-part causes. Cars.0 was
    // already unlocked and gets no second entry.
    GameManager::Instance().UnlockEverything();
    const std::string both = " via GameManager.UnlockEverything";
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "SavedGame.Cars.0 none -> true by VX_SaveLoad.LoadProgress",  // a new game
                           "SavedGame.Cars.1 none -> false by VX_SaveLoad.LoadProgress",
                           "SavedGame.Coins 0 -> 500 by GameManager.CoinsPurchase",
                           "SavedGame.UnlockLevels false -> true by GameManager.UnlockLevels" + both,
                           "SavedGame.Level 1 -> 20 by GameManager.UnlockLevels" + both,
                           "SavedGame.UnlockCars false -> true by GameManager.UnlockCars" + both,
                           "SavedGame.Cars.1 false -> true by GameManager.UnlockCars" + both,
                           "SavedGame.UnlockEverything false -> true by GameManager.UnlockEverything",
                       }));
    // A restart reads the file back: loading grants nothing.
    startEngine();
    SaveData::SetInstance(SaveData());
    VX_SaveLoad::LoadProgress();
    EXPECT_TRUE(ledger().entries().empty());
    // Starting from 500 shows that the balance came from the file and that the comparison uses the
    // loaded values.
    GameManager::Instance().CoinsPurchase(100);
    EXPECT_EQ(lines(), (std::vector<std::string>{"SavedGame.Coins 500 -> 600 by GameManager.CoinsPurchase"}));
}

}  // namespace
