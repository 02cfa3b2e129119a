/*
 * Checks the JSON save file: its exact text, its digest, and what loading does with a file that is
 * absent, altered or impossible to write. The record lives in SaveData's instance; SaveProgress
 * writes it out with a digest, and LoadProgress accepts the file only if the digest fits,
 * otherwise putting a new game in its place. A record must be set before either call, or they log
 * an error and write nothing. The digest is taken over a copy with two unlock flags exchanged, so
 * the file's own text does not reproduce it directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/prefs/AtomicFile.h"
#include "game/progress/SaveData.h"
#include "game/progress/VX_SaveLoad.h"

using engine::LogLevel;
using game::PlayerCar;
using game::SaveData;
using game::VX_SaveLoad;

namespace {

// Digest computed outside the game (sha256sum over the default record).
constexpr const char* kNewGameFile = R"({
    "FirstTime": true,
    "isRated": false,
    "RemoveAds": false,
    "UnlockCars": false,
    "UnlockLevels": false,
    "UnlockEverything": false,
    "Level": 1,
    "Coins": 0,
    "Cars": [],
    "IsSoundOn": true,
    "hashOfSaveData": "12b01beac50c0ed263192b4556b12f2bbd5ae736a66ae32c332923bef7760034"
})";

class SaveFileTest : public testing_support::EngineTest {
protected:
    // An absent file reads as a marker text, so a comparison fails with a readable message.
    std::string fileText() const { return engine::readWholeFile(VX_SaveLoad::GetSavePath()).value_or("<no file>"); }
    void writeFile(const std::string& text) const {
        // gtest's ASSERT macros need a function returning void, so this helper cannot return a
        // result.
        ASSERT_TRUE(engine::writeFileAtomically(VX_SaveLoad::GetSavePath(), text));
    }
    // What a scene controller does once per process.
    const SaveData& loadFresh() {
        // Starts from a default record, so whatever the tests find in it afterwards came from the
        // load.
        SaveData::SetInstance(SaveData());
        VX_SaveLoad::LoadProgress();
        return *SaveData::Instance();
    }
    // Unlocked vehicles but not levels: the flags the digest exchanges.
    void saveProgressedRecord() {
        SaveData& record = SaveData::SetInstance(SaveData());
        record.UnlockCars = true;
        record.Coins = 250;
        // Two cars but one flag given: the second car is filled in as locked, which the reload
        // test checks.
        record.InitializeCars(2, {true});
        VX_SaveLoad::SaveProgress();
    }
    std::string pathText() const { return VX_SaveLoad::GetSavePath().string(); }
};

TEST_F(SaveFileTest, NewGameWritesTheDefaultsWithTheirDigest) {
    loadFresh();

    EXPECT_EQ(fileText(), kNewGameFile);
    EXPECT_TRUE(log.contains(LogLevel::Info, "New Game Creation Successful --> " + pathText()));
    // Creating a new game and loading an existing one log different lines, and only the first may
    // appear here.
    EXPECT_FALSE(log.contains("Game Load Successful"));
    EXPECT_EQ(VX_SaveLoad::GetSavePath(), dataFolder() / "SavedGame.json");
}

// Needs a record whose two flags differ; with equal flags the exchange would change nothing and go
// unnoticed.
TEST_F(SaveFileTest, DigestCoversTheRecordWithTheUnlockFlagsExchanged) {
    saveProgressedRecord();

    const SaveData copy = VX_SaveLoad::SaveObjectCreator();
    EXPECT_FALSE(copy.UnlockCars);
    EXPECT_TRUE(copy.UnlockLevels);
    // The digest field is emptied in the copy, since a digest cannot cover its own value.
    EXPECT_TRUE(copy.hashOfSaveData.empty());
    // sha256sum of the copy's text, with "UnlockCars": false, "UnlockLevels": true.
    const auto saved = nlohmann::json::parse(fileText());
    EXPECT_EQ(saved["hashOfSaveData"], "2f12d993ff526f038ec5f5cb560f379e495cc97c1c6451fa1da9dd051caae030");
    // The exchange stays in the copy: the file keeps the flags as the player has them.
    EXPECT_TRUE(saved["UnlockCars"].get<bool>());
    EXPECT_FALSE(saved["UnlockLevels"].get<bool>());
}

TEST_F(SaveFileTest, SavedProgressIsAcceptedByTheNextProcess) {
    saveProgressedRecord();
    startEngine();
    // The absence of warnings further down is meant for this load alone.
    log.clear();

    const SaveData& loaded = loadFresh();

    EXPECT_TRUE(loaded.UnlockCars);
    EXPECT_FALSE(loaded.UnlockLevels);
    EXPECT_EQ(loaded.Coins, 250);
    EXPECT_EQ(loaded.Cars, (std::vector<PlayerCar>{PlayerCar(true), PlayerCar(false)}));
    EXPECT_EQ(log.count(LogLevel::Warning), 0u);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Game Load Successful --> " + pathText()));
}

TEST_F(SaveFileTest, TwoSavesOfAnUnchangedRecordWriteIdenticalFiles) {
    saveProgressedRecord();
    const std::string first = fileText();
    VX_SaveLoad::SaveProgress();
    EXPECT_EQ(fileText(), first);
}

// Each case alters a valid save in one way and expects the same outcome: a new game's file, a
// default record and two log lines. The flag case turns the file into the very values the digest
// was taken over, yet it is refused because loading exchanges them once more. The level 4294967297
// is 2^32 + 1 and would pass as 1 if it were cut to 32 bits.
TEST_F(SaveFileTest, TamperedOrUnreadableFileResetsToANewGame) {
    using Edit = std::function<std::string(nlohmann::ordered_json)>;
    // Copies key and value into the closure, as the returned edit runs long after this call has
    // ended.
    const auto field = [](const char* key, nlohmann::ordered_json value) {
        return Edit([=](nlohmann::ordered_json doc) {
            doc[key] = value;
            return doc.dump(4);
        });
    };
    // Ignores the valid document and supplies the whole file text, for cases that are no longer a
    // save object.
    const auto text = [](std::string raw) { return Edit([=](const nlohmann::ordered_json&) { return raw; }); };
    const struct {
        const char* name;
        Edit edit;
    } cases[] = {
        {"unlock flags exchanged by hand",
         [](nlohmann::ordered_json doc) {
             std::swap(doc["UnlockCars"], doc["UnlockLevels"]);
             return doc.dump(4);
         }},
        {"coins edited", field("Coins", 99999)},
        {"digest emptied", field("hashOfSaveData", "")},
        {"digest removed",
         [](nlohmann::ordered_json doc) {
             doc.erase("hashOfSaveData");
             return doc.dump(4);
         }},
        {"digest in capitals",
         [](nlohmann::ordered_json doc) {
             std::string h = doc["hashOfSaveData"];
             // toupper is defined only for unsigned char values and EOF, hence the inner cast.
             for (char& c : h) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             doc["hashOfSaveData"] = h;
             return doc.dump(4);
         }},
        {"a field of the wrong kind", field("Coins", "250")},
        {"a level beyond 32 bits", field("Level", 4294967297LL)},
        {"not JSON", text("{\"Coins\": 250,")},
        {"empty file", text("")},
        {"not an object", text("[true, false]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left a new game's file behind, so progress is saved again before each
        // edit.
        saveProgressedRecord();
        // ordered_json keeps the fields in file order, where plain json would sort them by name,
        // so the edit is the only difference.
        writeFile(c.edit(nlohmann::ordered_json::parse(fileText())));
        log.clear();

        const SaveData& loaded = loadFresh();

        EXPECT_EQ(fileText(), kNewGameFile);
        EXPECT_EQ(loaded.Coins, 0);
        EXPECT_FALSE(loaded.UnlockCars);
        EXPECT_TRUE(loaded.Cars.empty());
        // The exact count also rules out a second warning or a "New Game Creation" line; a reset
        // still ends as a successful load.
        ASSERT_EQ(log.lines().size(), 2u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        EXPECT_EQ(log.lines()[0].text, "Save file modification detected, Resetting your progress !");
        EXPECT_EQ(log.lines()[1].text, "Game Load Successful --> " + pathText());
    }
}

TEST_F(SaveFileTest, AFileThatCannotBeWrittenIsReportedAndNeverCalledSuccessful) {
    const std::filesystem::path file = VX_SaveLoad::GetSavePath();
    const struct {
        const char* name;
        std::filesystem::path folder;  // made where a file has to be written
    } cases[] = {
        {"the file's place taken by a folder (a reset)", file / "taken"},
        {"the temporary file's place taken by a folder (a new game)", file.string() + ".tmp/taken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Creating the inner "taken" folder makes its parent a non-empty folder at the path to be
        // written: first the save file's own path, then the same path with ".tmp" added. That
        // makes the write fail without touching permissions.
        std::filesystem::create_directories(c.folder);
        SaveData::SetInstance(SaveData());
        log.clear();

        EXPECT_FALSE(VX_SaveLoad::SaveProgress());
        EXPECT_FALSE(VX_SaveLoad::LoadProgress());
        EXPECT_TRUE(log.contains(LogLevel::Error, "cannot write"));
        // One word covers both success lines, the one for a new game and the one for a load.
        EXPECT_FALSE(log.contains("Successful"));

        // The parent is the folder blocking the path; once it is gone, saving and loading must
        // work again without a restart.
        std::filesystem::remove_all(c.folder.parent_path());
        EXPECT_TRUE(VX_SaveLoad::SaveProgress());
        EXPECT_TRUE(VX_SaveLoad::LoadProgress());
        // Removes the file just written, so the second case meets no save file and takes the
        // new-game way.
        VX_SaveLoad::DeleteProgress();
    }
}

TEST_F(SaveFileTest, DeletedProgressStartsANewGame) {
    saveProgressedRecord();
    VX_SaveLoad::DeleteProgress();
    EXPECT_FALSE(std::filesystem::exists(VX_SaveLoad::GetSavePath()));

    // The 250 coins saved earlier must not come back, and the file is written anew with the
    // defaults.
    EXPECT_EQ(loadFresh().Coins, 0);
    EXPECT_EQ(fileText(), kNewGameFile);
}

// No SetInstance() comes first here, so there is no record. Saving and loading log one error each,
// which makes the two.
TEST_F(SaveFileTest, OperationsWithoutARecordLogAndWriteNothing) {
    VX_SaveLoad::SaveProgress();
    VX_SaveLoad::LoadProgress();

    EXPECT_FALSE(std::filesystem::exists(VX_SaveLoad::GetSavePath()));
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "VX_SaveLoad.SaveProgress: no SaveData record"));
}

}  // namespace
