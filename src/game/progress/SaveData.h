#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One vehicle of the template car selection.
struct PlayerCar {
    explicit PlayerCar(bool unlocked) : unlocked(unlocked) {}
    bool unlocked;
    bool operator==(const PlayerCar&) const = default;
};

// The save-file record of the template menu scenes and the level controller.
// The fields are written in this order; VX_SaveLoad reads and writes the file.
class SaveData {
public:
    bool FirstTime = true;
    bool isRated = false;
    bool RemoveAds = false;
    bool UnlockCars = false;
    bool UnlockLevels = false;
    bool UnlockEverything = false;
    std::int32_t Level = 1;
    std::int32_t Coins = 0;
    std::vector<PlayerCar> Cars;  // empty until the car selection creates it
    bool IsSoundOn = true;
    std::string hashOfSaveData;  // empty: none

    SaveData() = default;
    SaveData(bool firsttime, bool israted, bool ads, bool unlockCar, bool unlockLevel, bool unlockEverything,
             std::int32_t levels, std::int32_t coins, std::vector<PlayerCar> playCars, bool isSoundOn);

    // The current record: null until a scene controller installs one.
    static SaveData* Instance();
    static SaveData& SetInstance(SaveData record);
    // The current record, or null with an error naming the operation that
    // needed it.
    static SaveData* InstanceFor(std::string_view operation);

    // Entry i is unlocked as unlock[i]; entries beyond unlock stay locked.
    void InitializeCars(std::int32_t totalCars, const std::vector<bool>& unlock);

    // The pretty-printed JSON text, fields in declared order.
    std::string toJsonText() const;
    // This record with the fields present in text put over it; nothing when
    // text is not a JSON object or a present field has the wrong kind.
    std::optional<SaveData> readOver(std::string_view text) const;

    bool operator==(const SaveData&) const = default;
};

}  // namespace game
