#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "game/progress/SaveData.h"

namespace game {

// The save file "SavedGame.json" of SaveData::Instance(), with a SHA-256
// digest of the record beside it. A record whose digest does not match on
// load (or a file that cannot be read as one) counts as tampered with and is
// reset to a new game.
class VX_SaveLoad {
public:
    static std::filesystem::path GetSavePath();
    // The record that is digested: the current one with UnlockCars and
    // UnlockLevels exchanged and no digest.
    static SaveData SaveObjectCreator();
    static std::string SaveObjectJSON();
    // 64 lowercase hexadecimal digits.
    static std::string HashGenerator(std::string_view saveContent);

    // False when there is no record or the file could not be written.
    static bool SaveProgress();
    // False when there is no record, or a new game or a reset could not be
    // written (the record in memory is then the new one all the same).
    static bool LoadProgress();
    static void DeleteProgress();
};

}  // namespace game
