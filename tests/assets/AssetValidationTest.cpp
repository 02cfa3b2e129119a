// Loads every JSON asset the game ships, the way the game loads it, and
// fails on any error the loader logs: a typo in a panel or scene shows here,
// not on a player's phone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/assets/EmbeddedAssets.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

bool isObjectTree(const std::string& path) {
    for (const char* folder : {"UI/", "Prefabs/"})
        if (path.rfind(folder, 0) == 0) return true;
    return false;
}

class AssetValidationTest : public testing_support::EngineTest {};

TEST_F(AssetValidationTest, EveryJsonAssetParses) {
    std::size_t count = 0;
    for (const EmbeddedAsset& a : embeddedAssets()) {
        if (std::string_view(a.ext) != "json") continue;
        ++count;
        auto doc = nlohmann::json::parse(std::string_view(reinterpret_cast<const char*>(a.data), *a.size), nullptr, false);
        EXPECT_FALSE(doc.is_discarded()) << a.path;
    }
    EXPECT_GT(count, 0u);
}

TEST_F(AssetValidationTest, EveryPanelAndPrefabInstantiatesWithoutErrors) {
    // Panels ask the host for the channel as they are made, through the receiver.
    engine().assets().addMemoryAsset("Test/Receiver", "json",
                                     R"({"name": "ClientIdeMessage", "components": [{"type": "ClientIdeMessage"}]})");
    ASSERT_NE(instantiate("Test/Receiver"), nullptr);
    for (const std::string& path : engine().assets().list("json")) {
        if (!isObjectTree(path)) continue;
        log.clear();
        ASSERT_NE(instantiate(path), nullptr) << path;
        frames(1);
        for (auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << path << ": " << line.text;
    }
}

TEST_F(AssetValidationTest, EverySceneOfTheBuildListLoadsWithoutErrors) {
    auto& scenes = engine().scenes();
    ASSERT_FALSE(scenes.buildList().empty());
    for (const std::string& name : std::vector<std::string>(scenes.buildList())) {
        log.clear();
        ASSERT_TRUE(engine().assets().exists("scenes/" + name)) << name;
        std::vector<std::string> loaded;
        engine::Object listener;
        scenes.sceneLoaded.subscribe(listener, [&](Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });
        ASSERT_TRUE(SceneManager::loadScene(name));
        frames(2);  // a scene may move on at once (the privacy scene does)
        ASSERT_FALSE(loaded.empty());
        EXPECT_EQ(loaded.front(), name);
        for (auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << name << ": " << line.text;
    }
}

}  // namespace
