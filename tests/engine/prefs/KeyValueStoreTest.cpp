#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "EngineFixture.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/KeyValueStore.h"

using namespace engine;

namespace {

class KeyValueStoreTest : public testing_support::EngineTest {
protected:
    std::filesystem::path storeFile() const { return dataFolder() / KeyValueStore::kFileName; }
};

TEST_F(KeyValueStoreTest, ValuesSurviveARestartOnlyAfterSave) {
    Prefs::setInt("Coins", 2000);
    Prefs::setFloat("MusicValue", 0.35f);
    Prefs::setString("BrawnTime", "2026-12-23 10:00:00");
    Prefs::setString("Raw", std::string("\xff\xfe bytes", 8));
    ASSERT_TRUE(Prefs::save());
    Prefs::setInt("Unsaved", 1);
    startEngine();
    EXPECT_EQ(Prefs::getInt("Coins"), 2000);
    EXPECT_EQ(Prefs::getFloat("MusicValue"), 0.35f);
    EXPECT_EQ(Prefs::getString("BrawnTime"), "2026-12-23 10:00:00");
    EXPECT_EQ(Prefs::getString("Raw"), std::string("\xff\xfe bytes", 8));
    EXPECT_FALSE(Prefs::hasKey("Unsaved"));
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

TEST_F(KeyValueStoreTest, ReadsOfAnotherTypeOrMissingKeyGiveTheDefault) {
    Prefs::setString("Levels", "3");
    EXPECT_EQ(Prefs::getInt("Levels", 7), 7);
    EXPECT_EQ(Prefs::getFloat("Levels", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::getString("levels", "none"), "none");  // keys are case-sensitive
    Prefs::setInt("Levels", 3);  // a new type replaces the old value
    EXPECT_EQ(Prefs::getInt("Levels"), 3);
    EXPECT_EQ(Prefs::getString("Levels", "gone"), "gone");
    Prefs::deleteKey("Levels");
    EXPECT_FALSE(Prefs::hasKey("Levels"));
    Prefs::setInt("A", 1);
    Prefs::deleteAll();
    EXPECT_FALSE(Prefs::hasKey("A"));
}

TEST_F(KeyValueStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    Prefs::setInt("Coins", 5);
    Prefs::save();
    std::ofstream(storeFile(), std::ios::trunc) << "{\"Coins\": {\"type\": \"int\", \"va";
    startEngine();
    EXPECT_FALSE(Prefs::hasKey("Coins"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "is damaged"));
    EXPECT_TRUE(std::filesystem::exists(storeFile().string() + ".corrupt"));
}

TEST_F(KeyValueStoreTest, MalformedEntriesAreSkippedAndTheRestKept) {
    std::ofstream(storeFile(), std::ios::trunc)
        << R"({"Coins": {"type": "int", "value": 9}, "Big": {"type": "int", "value": 99999999999},
              "Odd": 3, "Name": {"type": "string", "value": "kel"}})";
    startEngine();
    EXPECT_EQ(Prefs::getInt("Coins"), 9);
    EXPECT_EQ(Prefs::getString("Name"), "kel");
    EXPECT_FALSE(Prefs::hasKey("Big"));
    EXPECT_FALSE(Prefs::hasKey("Odd"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"Big\" is malformed"));
}

// A process killed at any moment while saving leaves the old or the new
// store, never a broken one.
TEST_F(KeyValueStoreTest, KillDuringSavesNeverLeavesAnUnreadableStore) {
    const std::string payload(64 * 1024, 'x');
    int roundsWithData = 0;
    for (int round = 0; round < 25; ++round) {
        pid_t child = fork();
        if (child < 0 && round == 0) GTEST_SKIP() << "no child processes on this platform (wasm)";
        ASSERT_GE(child, 0);
        if (child == 0) {
            KeyValueStore store(storeFile());
            for (int i = 0;; ++i) {
                store.setInt("Counter", i);
                store.setString("Payload", payload + std::to_string(i));
                store.save();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2 + round % 7 * 3));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        LogCapture capture;
        KeyValueStore reread(storeFile());
        ASSERT_EQ(capture.count(LogLevel::Error), 0u) << "round " << round;
        if (reread.hasKey("Counter")) {
            ++roundsWithData;
            EXPECT_EQ(reread.getString("Payload"), payload + std::to_string(reread.getInt("Counter")));
        }
    }
    EXPECT_GT(roundsWithData, 0);
}

}  // namespace
