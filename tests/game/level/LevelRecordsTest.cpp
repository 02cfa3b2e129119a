/*
 * Loads small JSON prefabs into a component that holds the level records and checks what lands in
 * its fields, so the records' field tables are exercised by the same route a scene takes. The JSON
 * goes into the asset store as a memory asset, instantiate builds the object tree and fills the
 * component, and the tests read that component from the root. Bad data shows in the captured log
 * while the load goes on, so the log is checked beside the values. The last test looks up
 * enumeration names and needs no scene data.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "game/level/Level_Data.h"
#include "game/level/LevelScreenRecords.h"
#include "game/level/RewardTypes.h"
#include "game/level/Scenes.h"

using engine::LogLevel;
using game::RewardTypes;
using game::Scenes;

namespace {

// Holds the records the way the level controller's configuration does.
class TestLevelConfig final : public engine::Component {
public:
    Scenes NextScene = Scenes::MainMenu;
    game::Game_Dialogues Game_Elements;
    game::SFX_Objects SFX_Elements;
    std::vector<game::Level_Data> Levels;
    std::vector<game::GameOver> States;
    game::Player_Attributes Player;

    // These strings are the JSON keys and must match the scene text letter for letter. A key with
    // no entry in the table is logged as an unknown field and its value is dropped.
    static void fields(engine::FieldSet<TestLevelConfig>& f) {
        f.field("NextScene", &TestLevelConfig::NextScene)
            .field("Game_Elements", &TestLevelConfig::Game_Elements)
            .field("SFX_Elements", &TestLevelConfig::SFX_Elements)
            .field("Levels", &TestLevelConfig::Levels)
            .field("States", &TestLevelConfig::States)
            .field("Player", &TestLevelConfig::Player);
    }
};
ENGINE_REGISTER_COMPONENT(TestLevelConfig);

// A string that starts with @ refers to an object of this same tree by its path below the root, so
// @UI/Timer/Text is Text under Timer under UI. The rewards give their type once by name and once
// by number to cover both forms, and the second level leaves out everything but LevelObject.
constexpr const char* kLevelScene = R"({
  "name": "GameController", "tag": "GameController",
  "components": [ { "type": "TestLevelConfig",
    "NextScene": "Gameplay",
    "Game_Elements": { "LevelComplete": "@UI/Complete", "Timer": "@UI/Timer", "Timer_txt": "@UI/Timer/Text",
                       "InstructionText": "@UI/Instruction", "PauseMenu": null },
    "SFX_Elements": { "BGMusicLoops": ["@Music0", "@Music1"], "LevelCompleteSFX": "Sounds/Win",
                      "CountDown": "@UI/Timer" },
    "Levels": [
      { "LevelObject": "@Level1",
        "playerCar": [ { "Item": "@Level1/Truck", "SpawnPoint": "@Level1/Spawn" } ],
        "Objectives": [ { "FinishPoint": "@Level1/Finish", "Instruction": "Drive to the depot" },
                        { "FinishPoint": null, "Instruction": "" } ],
        "isTimeBased": true, "Minutes": 3, "Seconds": 45, "GiveReward": true,
        "RewardLevels": [ { "MinTime": 50, "MaxTime": 100,
                            "RewardInfo": [ { "RewardType": "Coins", "RewardAmount": 200 },
                                            { "RewardType": 1, "RewardAmount": 5 } ] } ] },
      { "LevelObject": "@Level2" } ],
    "States": [ { "Icon": "UI/Sprites/crash", "Reason": "Crashed" } ],
    "Player": { "PlayerObject": "@Level1/Truck", "PlayerControls": "@UI" } } ],
  "children": [
    { "name": "UI", "children": [ { "name": "Complete" }, { "name": "Instruction" },
                                  { "name": "Timer", "children": [ { "name": "Text" } ] } ] },
    { "name": "Music0" }, { "name": "Music1" },
    { "name": "Level1", "children": [ { "name": "Truck" }, { "name": "Spawn", "transform": { "position": [4, 0, 2] } },
                                      { "name": "Finish" } ] },
    { "name": "Level2" } ]
})";

class LevelRecordsTest : public testing_support::EngineTest {
protected:
    TestLevelConfig& load(const char* json) {
        engine::AssetStore::current().addMemoryAsset("Test/LevelScene", "json", json);
        engine::GameObject* root = engine::instantiate("Test/LevelScene");
        // EXPECT and not ASSERT, because a fatal gtest assertion returns without a value and
        // cannot be used in a function that returns a reference.
        EXPECT_NE(root, nullptr);
        return *root->getComponent<TestLevelConfig>();
    }
    static std::string nameOf(const engine::Ref<engine::GameObject>& ref) { return ref ? ref->name() : "<none>"; }
};

TEST_F(LevelRecordsTest, LevelSceneDataFillsEveryRecord) {
    const TestLevelConfig& config = load(kLevelScene);
    // The scene holds null for PauseMenu and for the second FinishPoint, so this also shows that
    // an explicit null is accepted without an error.
    EXPECT_EQ(log.count(LogLevel::Error), 0u);

    EXPECT_EQ(config.NextScene, Scenes::Gameplay);
    EXPECT_EQ(nameOf(config.Game_Elements.LevelComplete), "Complete");
    EXPECT_EQ(nameOf(config.Game_Elements.Timer_txt), "Text");
    // The name covers only the last step of the path; comparing the parent proves that the steps
    // before it were followed too.
    EXPECT_EQ(config.Game_Elements.Timer_txt->parent(), config.Game_Elements.Timer.get());
    EXPECT_FALSE(config.Game_Elements.PauseMenu);
    ASSERT_EQ(config.SFX_Elements.BGMusicLoops.size(), 2u);
    EXPECT_EQ(nameOf(config.SFX_Elements.BGMusicLoops[1]), "Music1");
    EXPECT_EQ(config.SFX_Elements.LevelCompleteSFX, "Sounds/Win");

    ASSERT_EQ(config.Levels.size(), 2u);
    const game::Level_Data& level = config.Levels[0];
    EXPECT_EQ(nameOf(level.LevelObject), "Level1");
    ASSERT_EQ(level.playerCar.size(), 1u);
    EXPECT_EQ(nameOf(level.playerCar[0].Item), "Truck");
    ASSERT_TRUE(level.playerCar[0].SpawnPoint);
    // The position is written on the Spawn child itself, so reading it back shows that the
    // reference reached that object.
    EXPECT_EQ(level.playerCar[0].SpawnPoint->localPosition(), (engine::Vec3{4, 0, 2}));
    ASSERT_EQ(level.Objectives.size(), 2u);
    EXPECT_EQ(nameOf(level.Objectives[0].FinishPoint), "Finish");
    EXPECT_EQ(level.Objectives[0].Instruction, "Drive to the depot");
    EXPECT_FALSE(level.Objectives[1].FinishPoint);
    EXPECT_TRUE(level.isTimeBased && level.GiveReward);
    // 3 * 60 + 45 = 225. If Minutes were lost the sum would be 45, and without Seconds it would be
    // 180.
    EXPECT_EQ(level.Minutes * 60 + level.Seconds, 225);
    ASSERT_EQ(level.RewardLevels.size(), 1u);
    const auto& rewards = level.RewardLevels[0].RewardInfo;
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].RewardType, RewardTypes::Coins);
    // The scene gives this type as the number 1, which has to convert to the same enumerator as
    // the name Other.
    EXPECT_EQ(rewards[1].RewardType, RewardTypes::Other);
    EXPECT_EQ(rewards[1].RewardAmount, 5);
    // A list left out of the JSON stays empty and takes nothing over from the level before it.
    EXPECT_TRUE(config.Levels[1].Objectives.empty());

    ASSERT_EQ(config.States.size(), 1u);
    EXPECT_EQ(config.States[0].Icon, "UI/Sprites/crash");
    EXPECT_EQ(nameOf(config.Player.PlayerControls), "UI");
}

TEST_F(LevelRecordsTest, MisspeltOrMistypedFieldsAreLoggedAndTheRestLoads) {
    const TestLevelConfig& config = load(R"({ "name": "GameController", "components": [ { "type": "TestLevelConfig",
        "Levels": [ { "Minutes": "three", "Seconds": 30, "Objectivs": [] } ] } ] })");

    ASSERT_EQ(config.Levels.size(), 1u);
    // A string cannot fill an integer field, so Minutes keeps 0, while Seconds in the same record
    // still loads.
    EXPECT_EQ(config.Levels[0].Minutes, 0);
    EXPECT_EQ(config.Levels[0].Seconds, 30);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Minutes"));
    // The message gives the path from the component type through the nested field names, without
    // the index of the list entry.
    EXPECT_TRUE(log.contains(LogLevel::Error, "unknown field \"TestLevelConfig.Levels.Objectivs\""));
}

TEST_F(LevelRecordsTest, EnumerationValuesNameTheirScenesAndRewards) {
    EXPECT_EQ(game::SceneName(Scenes::SplashScreen), "SplashScreen");
    EXPECT_EQ(game::SceneName(Scenes::MainMenu), "MainMenu");
    EXPECT_EQ(game::SceneName(Scenes::LevelSelection), "LevelSelection");
    EXPECT_EQ(game::SceneName(Scenes::PlayerSelection), "PlayerSelection");
    EXPECT_EQ(game::SceneName(Scenes::Gameplay), "Gameplay");
    // The cast makes a value that no enumerator has. The lookup must answer it with an empty name,
    // as it must for the negative value below.
    EXPECT_EQ(game::SceneName(static_cast<Scenes>(7)), "");
    EXPECT_EQ(game::RewardTypeName(RewardTypes::Other), "Other");
    EXPECT_EQ(game::RewardTypeName(static_cast<RewardTypes>(-1)), "");
}

}  // namespace
