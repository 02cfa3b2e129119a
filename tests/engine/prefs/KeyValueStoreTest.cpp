/*
 * Tests the preference store from typed reads and writes down to the file on disk. Restarting the
 * engine on the same data folder makes it read the file again, so a test can save or plant a file,
 * restart, and look at what was loaded and logged. The later tests go below the store to the
 * atomic file write: one listens to it through a watcher, another kills a child process in the
 * middle of it.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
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
    // These bytes are not valid UTF-8, so they show that a string survives the JSON file byte for
    // byte.
    Prefs::setString("Raw", std::string("\xff\xfe bytes", 8));
    ASSERT_TRUE(Prefs::save());
    // Set after the save and never written, so the restart must lose it.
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
    // The default differs from the stored text's number, so a silent conversion of "3" would show.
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
    // JSON cut off inside a key. The temporary stream closes at the end of this statement, so the
    // text is on disk before the restart reads it.
    std::ofstream(storeFile(), std::ios::trunc) << "{\"Coins\": {\"type\": \"int\", \"va";
    startEngine();
    EXPECT_FALSE(Prefs::hasKey("Coins"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "is damaged"));
    EXPECT_TRUE(std::filesystem::exists(storeFile().string() + ".corrupt"));
}

TEST_F(KeyValueStoreTest, MalformedEntriesAreSkippedAndTheRestKept) {
    // Big exceeds a 32-bit int, Huge is 2^64 - 1 and fits only an unsigned 64-bit one, Fraction is
    // not whole, Wide is beyond the largest float (about 3.4e38), and Odd has no type. Level is a
    // whole number in a float entry, which is accepted.
    std::ofstream(storeFile(), std::ios::trunc)
        << R"({"Coins": {"type": "int", "value": 9}, "Big": {"type": "int", "value": 99999999999},
              "Huge": {"type": "int", "value": 18446744073709551615}, "Fraction": {"type": "int", "value": 2.5},
              "Wide": {"type": "float", "value": 1e39}, "Level": {"type": "float", "value": 3},
              "Odd": 3, "Name": {"type": "string", "value": "kel"}})";
    startEngine();
    EXPECT_EQ(Prefs::getInt("Coins"), 9);
    EXPECT_EQ(Prefs::getFloat("Level"), 3.0f);
    EXPECT_EQ(Prefs::getString("Name"), "kel");
    for (const char* key : {"Big", "Huge", "Fraction", "Wide", "Odd"}) {
        EXPECT_FALSE(Prefs::hasKey(key)) << key;
        EXPECT_TRUE(log.contains(LogLevel::Warning, "\"" + std::string(key) + "\" is malformed")) << key;
    }
}

TEST_F(KeyValueStoreTest, FloatsThatAreNoNumbersAreRefusedAndTheOldValueStays) {
    Prefs::setFloat("MusicValue", 0.5f);
    for (float bad : {NAN, INFINITY, -INFINITY}) {
        log.clear();
        Prefs::setFloat("MusicValue", bad);
        Prefs::setFloat("Fresh", bad);
        EXPECT_EQ(Prefs::getFloat("MusicValue"), 0.5f) << bad;
        EXPECT_FALSE(Prefs::hasKey("Fresh")) << bad;
        // One error for each of the two refused writes, whether or not the key existed.
        EXPECT_EQ(log.count(LogLevel::Error), 2u) << bad;
        EXPECT_TRUE(log.contains(LogLevel::Error, "\"MusicValue\"")) << bad;
    }
    ASSERT_TRUE(Prefs::save());
    startEngine();
    // The default of -1 tells a saved 0.5 from a key that was lost.
    EXPECT_EQ(Prefs::getFloat("MusicValue", -1), 0.5f);
}

TEST_F(KeyValueStoreTest, SaveReportsAFileThatCannotBeWritten) {
    Prefs::setInt("Coins", 5);
    // Works because setInt alone writes no file: nothing is at this path yet, and a directory
    // there cannot be replaced by a file.
    std::filesystem::create_directory(storeFile());  // the file's place is taken
    EXPECT_FALSE(Prefs::save());
    EXPECT_TRUE(log.contains(LogLevel::Error, "cannot write"));
    std::filesystem::remove(storeFile());

    const std::filesystem::path notAFolder = dataFolder() / "plain";
    std::ofstream(notAFolder) << "a file where the data folder should be";
    // A store of its own, beside the engine's, whose parent folder is a plain file; its failure
    // must not affect the engine's store.
    KeyValueStore store(notAFolder / KeyValueStore::kFileName);
    store.setInt("Coins", 5);
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(Prefs::save()) << "and the same store saves once its place is free";
}

// The watcher hears of each write before it starts, with what it will hold,
// and afterwards whether the file took it: what the kill test's log rests on.
TEST_F(KeyValueStoreTest, WriteWatcherHearsEachWriteAndWhetherItLanded) {
    std::vector<std::string> heard;
    const auto name = [](const std::filesystem::path& path) { return path.filename().string(); };
    watchWrites({.starting = [&](const std::filesystem::path& path, std::string_view contents) {
                     heard.push_back("begin " + name(path) + " " + std::string(contents));
                 },
                 .finished = [&](const std::filesystem::path& path, bool written) {
                     heard.push_back("end " + name(path) + (written ? " ok" : " failed"));
                 }});
    EXPECT_TRUE(writeFileAtomically(dataFolder() / "a.json", "{}"));
    std::filesystem::create_directory(dataFolder() / "b.json");
    EXPECT_FALSE(writeFileAtomically(dataFolder() / "b.json", "[]"));
    // Removes the watcher, whose lambdas refer to locals of this test. The write after it must add
    // nothing to heard.
    watchWrites({});
    EXPECT_TRUE(writeFileAtomically(dataFolder() / "a.json", "{ }"));
    EXPECT_EQ(heard, (std::vector<std::string>{"begin a.json {}", "end a.json ok", "begin b.json []",
                                               "end b.json failed"}));
}

// A process killed at any moment while saving leaves the old or the new
// store, never a broken one. The saves are large so that the kills, spread
// over the duration of one save, often land while the file is being written.
TEST_F(KeyValueStoreTest, KillDuringSavesNeverLeavesAnUnreadableStore) {
    // Builds a whole store file with 2 MiB of one letter. The two texts have equal length but
    // differ in every payload byte, so a mixture of them matches neither.
    auto storeText = [](char fill) {
        return R"({"Payload": {"type": "string", "value": ")" + std::string(2 << 20, fill) + "\"}}\n";
    };
    const std::string texts[2] = {storeText('a'), storeText('b')};
    // A complete file is in place before the first child starts, so every kill has an old store to
    // fall back on.
    ASSERT_TRUE(writeFileAtomically(storeFile(), texts[0]));
    for (int round = 0; round < 20; ++round) {
        int saved[2];
        // The child sends one byte through this pipe after each save, which lets the parent time
        // the saves.
        ASSERT_EQ(pipe(saved), 0);
        pid_t child = fork();
        if (child < 0 && round == 0) GTEST_SKIP() << "no child processes on this platform (wasm)";
        ASSERT_GE(child, 0);
        // The child loops until it is killed and so never returns into the test framework.
        if (child == 0) {
            close(saved[0]);
            for (int i = 1;; ++i) {
                writeFileAtomically(storeFile(), texts[i % 2]);
                (void)!write(saved[1], "s", 1);
            }
        }
        // With the parent's write end closed, a child that died early makes read return 0 instead
        // of blocking forever.
        close(saved[1]);
        char byte;
        ASSERT_EQ(read(saved[0], &byte, 1), 1);
        auto start = std::chrono::steady_clock::now();
        // The first byte marks the end of one save and the second the end of the next, so the time
        // between them is one full save.
        ASSERT_EQ(read(saved[0], &byte, 1), 1);
        auto oneSave = std::chrono::steady_clock::now() - start;
        // The child is now on a later save. The delay grows from 0 to 19/20 of a save: if one
        // takes 20 ms, round 5 kills after 5 ms.
        std::this_thread::sleep_for(oneSave * round / 20);
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so nothing writes to the file while it is read
        // below.
        waitpid(child, &status, 0);
        close(saved[0]);

        auto text = readWholeFile(storeFile());
        ASSERT_TRUE(text) << "round " << round;
        ASSERT_TRUE(*text == texts[0] || *text == texts[1]) << "round " << round << ": a torn file of "
                                                             << text->size() << " bytes";
    }
    LogCapture capture;
    KeyValueStore reread(storeFile());
    // The full size shows that the payload was loaded; a missing key would give an empty default.
    EXPECT_EQ(reread.getString("Payload").size(), std::size_t{2} << 20);
    EXPECT_EQ(capture.count(LogLevel::Error), 0u);
}

}  // namespace
