/*
 * Checks how coins, stamina, level and volume values move between BrawnManager's memory and the
 * key-value store. Tests change values through the manager or write to Prefs behind its back, then
 * read them again to show which reads come from the store and which from memory. Calling
 * startEngine() stands for a new process: what was stored remains, what was only in memory is
 * gone. The other subject is the limits: balances stop at the ends of the 32-bit range, and the
 * timed stamina grant stops at 10.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "EngineFixture.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/progress/BrawnManager.h"

using engine::KeyValueStore;
using engine::LogLevel;
using engine::Prefs;
using game::BrawnManager;

namespace {

using BrawnManagerTest = testing_support::EngineTest;

// Looks the instance up on each call, so no test holds a reference across startEngine().
BrawnManager& brawns() { return BrawnManager::Instance(); }

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST_F(BrawnManagerTest, FreshInstallationReadsTheAbsentKeyValues) {
    EXPECT_EQ(brawns().Coins(), 0);
    EXPECT_EQ(brawns().Brawns(), 0);
    EXPECT_EQ(brawns().Levels(), 1);
    EXPECT_EQ(brawns().MusicValue(), 0.0f);
    EXPECT_EQ(brawns().SoundValue(), 0.0f);
    EXPECT_EQ(brawns().GetBrawnsTime(), "");
    EXPECT_EQ(brawns().tempLevelId, 1);
    EXPECT_EQ(brawns().tempModeId, 0);
}

// The public fields are copies that follow the last read or write, while the reading methods go to
// the store. Before the first read the fields hold 1, although an absent key reads as 0.
TEST_F(BrawnManagerTest, VolumeValuesKeepTheLastValueReadOrWritten) {
    EXPECT_EQ(brawns().musicValue, 1.0f);
    EXPECT_EQ(brawns().soundValue, 1.0f);
    brawns().MusicValue();
    brawns().SoundValue();
    EXPECT_EQ(brawns().musicValue, 0.0f) << "read from the fresh store";
    EXPECT_EQ(brawns().soundValue, 0.0f);
    brawns().MusicValue(0.5f);
    // The change is added to the stored value: 0 + 2 gives 2, so a volume is not held to 1.
    brawns().ChangeSoundValue(2);
    EXPECT_EQ(brawns().musicValue, 0.5f);
    EXPECT_EQ(brawns().soundValue, 2.0f);
    // Written past the manager: MusicValue() still returns 0.25 and brings the field along with
    // it.
    Prefs::setFloat("GameMusicValue", 0.25f);
    EXPECT_EQ(brawns().MusicValue(), 0.25f);
    EXPECT_EQ(brawns().musicValue, 0.25f);
}

// Each case starts from an empty store, makes one change, restarts and looks at the raw entry
// under the key. The cases never call save themselves, so the change must reach the store through
// the manager alone.
TEST_F(BrawnManagerTest, EveryChangeIsInTheStoreOfTheNextProcess) {
    const struct {
        const char* name;
        std::function<void(BrawnManager&)> change;
        const char* key;
        KeyValueStore::Value stored;
    } cases[] = {
        {"Coins", [](BrawnManager& b) { b.Coins(120); }, "TestCoins", 120},
        {"AddCoins", [](BrawnManager& b) { b.AddCoins(500); }, "TestCoins", 500},
        {"DelCoins below zero",
         [](BrawnManager& b) {
             // Spending more than the balance is allowed: 200 - 500 is stored as -300.
             b.Coins(200);
             b.DelCoins(500);
         },
         "TestCoins", -300},
        {"Brawns", [](BrawnManager& b) { b.Brawns(10); }, "TestBrawns", 10},
        {"AddBrawns past the cap",
         [](BrawnManager& b) {
             // AddBrawns ignores the cap of 10, so 9 + 3 is stored as 12; only AddBrawnByTime
             // observes it.
             b.Brawns(9);
             b.AddBrawns(3);
         },
         "TestBrawns", 12},
        {"AddBrawnByTime up to the cap",
         [](BrawnManager& b) {
             b.Brawns(9);
             b.AddBrawnByTime(1);
         },
         "TestBrawns", 10},
        {"GetBrawnsTime", [](BrawnManager& b) { b.GetBrawnsTime("2026-12-23 09:55:00"); }, "TestBrawnsTime",
         std::string("2026-12-23 09:55:00")},
        {"MusicValue", [](BrawnManager& b) { b.MusicValue(0.5f); }, "GameMusicValue", 0.5f},
        {"ChangeMusicValue",
         [](BrawnManager& b) {
             // Reads 0.5 back and adds 2, storing 2.5. The sound case below starts from an absent
             // key, so 0 - 1 stores -1: there is no lower limit either.
             b.MusicValue(0.5f);
             b.ChangeMusicValue(2);
         },
         "GameMusicValue", 2.5f},
        {"SoundValue", [](BrawnManager& b) { b.SoundValue(0.25f); }, "GameSoundValue", 0.25f},
        {"ChangeSoundValue", [](BrawnManager& b) { b.ChangeSoundValue(-1); }, "GameSoundValue", -1.0f},
        {"AddCoins stops at the largest balance",
         [](BrawnManager& b) {
             b.Coins(kMax - 10);
             b.AddCoins(11);
         },
         "TestCoins", kMax},
        {"AddCoins of a negative amount stops at the smallest balance",
         [](BrawnManager& b) {
             b.Coins(kMin + 1);
             b.AddCoins(-2);
         },
         "TestCoins", kMin},
        {"DelCoins stops at the smallest balance",
         [](BrawnManager& b) {
             b.Coins(-5);
             b.DelCoins(kMax);
         },
         "TestCoins", kMin},
        {"DelCoins of the smallest amount stops at the largest balance",
         [](BrawnManager& b) {
             // Taking away a negative amount adds it: 1 + 2147483648 is two more than the largest
             // 32-bit value, so the sum has to be limited rather than wrapped.
             b.Coins(1);
             b.DelCoins(kMin);
         },
         "TestCoins", kMax},
        {"AddBrawns stops at the largest stamina",
         [](BrawnManager& b) {
             b.Brawns(12);
             b.AddBrawns(kMax);
         },
         "TestBrawns", kMax},
        {"Levels", [](BrawnManager& b) { b.Levels(4); }, "TestLevels", 4},
        {"NextLevel stops at the largest level",
         [](BrawnManager& b) {
             b.Levels(kMax);
             b.NextLevel();
         },
         "TestLevels", kMax},
        {"NextLevel",
         [](BrawnManager& b) {
             b.Levels(4);
             b.NextLevel();
         },
         "TestLevels", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::deleteAll();
        Prefs::save();
        // The restart after emptying the store also drops cached values; otherwise coins from the
        // previous case could be added to this one's.
        startEngine();
        c.change(brawns());
        startEngine();
        auto& entries = engine::KeyValueStore::current().entries();
        // Must stop the test when the key is absent, because the next line dereferences the result
        // of find().
        ASSERT_TRUE(entries.contains(c.key));
        EXPECT_EQ(entries.find(c.key)->second, c.stored);
    }
}

TEST_F(BrawnManagerTest, ValuesPersistAcrossProcesses) {
    brawns().AddCoins(700);
    brawns().Brawns(6);
    brawns().Levels(3);
    brawns().tempLevelId = 3;
    startEngine();

    EXPECT_EQ(brawns().Coins(), 700);
    EXPECT_EQ(brawns().Brawns(), 6);
    EXPECT_EQ(brawns().Levels(), 3);
    EXPECT_EQ(brawns().tempLevelId, 1) << "the level to play is not persisted";
}

// A cached 0 counts as not yet read, so the store is asked again and the 40 is found. Once a
// non-zero balance is held, a direct write such as the 70 goes unnoticed.
TEST_F(BrawnManagerTest, ZeroCoinsAreReadFromTheStoreAgainOthersAreCached) {
    EXPECT_EQ(brawns().Coins(), 0);
    Prefs::setInt("TestCoins", 40);
    EXPECT_EQ(brawns().Coins(), 40);
    Prefs::setInt("TestCoins", 70);
    EXPECT_EQ(brawns().Coins(), 40);
}

// For levels the value 1 plays the part that 0 plays for coins: while 1 is held, every read
// returns to the store.
TEST_F(BrawnManagerTest, LevelsWrittenAsOneAreReadFromTheStoreEveryTime) {
    brawns().Levels(1);
    Prefs::setInt("TestLevels", 1);
    EXPECT_EQ(brawns().Levels(), 1);
    Prefs::setInt("TestLevels", 3);
    EXPECT_EQ(brawns().Levels(), 3);

    Prefs::setInt("TestLevels", 0);
    Prefs::save();
    startEngine();
    EXPECT_EQ(brawns().Levels(), 1);
    EXPECT_EQ(Prefs::getInt("TestLevels"), 1) << "a level below 1 is raised to 1 in the store";
}

// The line about the cap appears when part of the grant is lost, not when the cap is just reached:
// 3 + 7 lands on 10 silently, 9 + 2 loses one point and logs. The kMax case also needs a sum that
// does not overflow.
TEST_F(BrawnManagerTest, TimeGrantStopsAtTheCapAndSaysSo) {
    const struct {
        int stamina, grant, after;
        bool capped;
    } cases[] = {
        {9, 2, 10, true},
        {0, 12, 10, true},
        {12, 1, 12, true},  // above the cap after a reward: nothing is taken away
        {3, 7, 10, false},
        {4, kMax, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stamina << " + " << c.grant);
        brawns().Brawns(c.stamina);
        log.clear();
        brawns().AddBrawnByTime(c.grant);
        EXPECT_EQ(brawns().Brawns(), c.after);
        EXPECT_EQ(log.contains(LogLevel::Info, "体力已达上限!"), c.capped);
    }
}

}  // namespace
