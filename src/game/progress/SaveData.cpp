/*
 * Holds the single save record and converts it to and from JSON text. The record sits in an
 * optional slot of the current engine, empty until SetInstance fills it, so readers get a pointer
 * that may be null. Writing lists every field in a fixed order; reading lays the given fields over
 * a copy of an existing record and gives either a complete result or none.
 */
#include "game/progress/SaveData.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Log.h"
#include "game/progress/ProcessInstance.h"

namespace game {
namespace {

using Json = nlohmann::json;

// ProcessInstance creates its value by itself on first access; the optional lets that value mean
// "no record yet".
struct SaveSlot {
    std::optional<SaveData> record;
};

template <class V>
bool readField(const Json& v, V& out) {
    return engine::readJsonValue(v, out);
}

// Chosen over the template for the vehicle list. An entry without "unlocked" counts as locked,
// while a non-object entry or a wrong type fails the whole list. On failure out may be partly
// filled, so callers must drop it.
bool readField(const Json& v, std::vector<PlayerCar>& out) {
    if (!v.is_array()) return false;
    out.clear();
    for (const Json& entry : v) {
        bool unlocked = false;
        if (!entry.is_object()) return false;
        if (auto it = entry.find("unlocked"); it != entry.end() && !readField(*it, unlocked)) return false;
        out.emplace_back(unlocked);
    }
    return true;
}

// A field absent from the object keeps its value.
template <class V>
bool readKey(const Json& object, const char* key, V& out) {
    auto it = object.find(key);
    // A missing key counts as success; only a value that is present but unreadable fails.
    return it == object.end() || readField(*it, out);
}

}  // namespace

SaveData::SaveData(bool firsttime, bool israted, bool ads, bool unlockCar, bool unlockLevel, bool unlockEverything,
                   std::int32_t levels, std::int32_t coins, std::vector<PlayerCar> playCars, bool isSoundOn)
    : FirstTime(firsttime),
      isRated(israted),
      RemoveAds(ads),
      UnlockCars(unlockCar),
      UnlockLevels(unlockLevel),
      UnlockEverything(unlockEverything),
      Level(levels),
      Coins(coins),
      Cars(std::move(playCars)),
      IsSoundOn(isSoundOn) {}

SaveData* SaveData::Instance() {
    auto& slot = ProcessInstance<SaveSlot>::get().record;
    return slot ? &*slot : nullptr;
}

SaveData& SaveData::SetInstance(SaveData record) {
    // Replaces an earlier record whole, so references to entries of its Cars must not be kept
    // across this call.
    return ProcessInstance<SaveSlot>::get().record.emplace(std::move(record));
}

SaveData* SaveData::InstanceFor(std::string_view operation) {
    SaveData* record = Instance();
    if (!record) engine::Log::error(std::string(operation) + ": no SaveData record has been created");
    return record;
}

// Starts from an empty list. Vehicles beyond the end of unlock are locked: a total of 3 with one
// true flag gives true, false, false.
void SaveData::InitializeCars(std::int32_t totalCars, const std::vector<bool>& unlock) {
    Cars.clear();
    for (std::int32_t i = 0; i < totalCars; ++i)
        Cars.emplace_back(static_cast<std::size_t>(i) < unlock.size() && unlock[static_cast<std::size_t>(i)]);
}

std::string SaveData::toJsonText() const {
    // The ordered JSON type keeps keys as inserted, so equal records give identical text.
    nlohmann::ordered_json cars = nlohmann::ordered_json::array();
    for (const PlayerCar& car : Cars) cars.push_back({{"unlocked", car.unlocked}});
    nlohmann::ordered_json out;
    out["FirstTime"] = FirstTime;
    out["isRated"] = isRated;
    out["RemoveAds"] = RemoveAds;
    out["UnlockCars"] = UnlockCars;
    out["UnlockLevels"] = UnlockLevels;
    out["UnlockEverything"] = UnlockEverything;
    out["Level"] = Level;
    out["Coins"] = Coins;
    out["Cars"] = std::move(cars);
    out["IsSoundOn"] = IsSoundOn;
    out["hashOfSaveData"] = hashOfSaveData;
    return out.dump(4);
}

std::optional<SaveData> SaveData::readOver(std::string_view text) const {
    // The false argument turns parse exceptions off; bad text comes back as a discarded value,
    // tested next.
    const Json object = Json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) return std::nullopt;
    // Works on a copy, so a field that fails halfway leaves this record untouched. Text holding
    // only a Coins value of 50 yields this record with 50 coins and the rest unchanged.
    SaveData r = *this;
    const bool ok = readKey(object, "FirstTime", r.FirstTime) && readKey(object, "isRated", r.isRated) &&
                    readKey(object, "RemoveAds", r.RemoveAds) && readKey(object, "UnlockCars", r.UnlockCars) &&
                    readKey(object, "UnlockLevels", r.UnlockLevels) &&
                    readKey(object, "UnlockEverything", r.UnlockEverything) && readKey(object, "Level", r.Level) &&
                    readKey(object, "Coins", r.Coins) && readKey(object, "Cars", r.Cars) &&
                    readKey(object, "IsSoundOn", r.IsSoundOn) &&
                    readKey(object, "hashOfSaveData", r.hashOfSaveData);
    if (!ok) return std::nullopt;
    return r;
}

}  // namespace game
