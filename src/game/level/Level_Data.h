#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level/RewardTypes.h"

namespace game {

// The records with which a level scene describes its levels; the level
// controller reads them from its configuration.

struct ItemSpawner {
    engine::Ref<engine::GameObject> Item;  // replaced by the chosen vehicle before placing
    engine::Ref<engine::Transform> SpawnPoint;

    static void fields(engine::FieldSet<ItemSpawner>& f) {
        f.field("Item", &ItemSpawner::Item).field("SpawnPoint", &ItemSpawner::SpawnPoint);
    }
};

struct Objectives_Info {
    engine::Ref<engine::GameObject> FinishPoint;  // may be absent
    std::string Instruction;

    static void fields(engine::FieldSet<Objectives_Info>& f) {
        f.field("FinishPoint", &Objectives_Info::FinishPoint).field("Instruction", &Objectives_Info::Instruction);
    }
};

struct Reward_Info {
    RewardTypes RewardType = RewardTypes::Coins;
    std::int32_t RewardAmount = 0;

    static void fields(engine::FieldSet<Reward_Info>& f) {
        f.field("RewardType", &Reward_Info::RewardType).field("RewardAmount", &Reward_Info::RewardAmount);
    }
};

// A band of the remaining-time percentage, bounds inclusive.
struct Reward_Data {
    std::int32_t MinTime = 0;
    std::int32_t MaxTime = 0;
    std::vector<Reward_Info> RewardInfo;

    static void fields(engine::FieldSet<Reward_Data>& f) {
        f.field("MinTime", &Reward_Data::MinTime)
            .field("MaxTime", &Reward_Data::MaxTime)
            .field("RewardInfo", &Reward_Data::RewardInfo);
    }
};

// One level of the scene; element 0 of the controller's list is level 1.
struct Level_Data {
    engine::Ref<engine::GameObject> LevelObject;
    std::vector<ItemSpawner> playerCar;  // only element 0 is used
    std::vector<Objectives_Info> Objectives;
    bool isTimeBased = false;
    std::int32_t Minutes = 0;
    std::int32_t Seconds = 0;
    bool GiveReward = false;
    std::vector<Reward_Data> RewardLevels;

    static void fields(engine::FieldSet<Level_Data>& f) {
        f.field("LevelObject", &Level_Data::LevelObject)
            .field("playerCar", &Level_Data::playerCar)
            .field("Objectives", &Level_Data::Objectives)
            .field("isTimeBased", &Level_Data::isTimeBased)
            .field("Minutes", &Level_Data::Minutes)
            .field("Seconds", &Level_Data::Seconds)
            .field("GiveReward", &Level_Data::GiveReward)
            .field("RewardLevels", &Level_Data::RewardLevels);
    }
};

}  // namespace game
