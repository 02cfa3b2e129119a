#pragma once
#include "game/progress/SaveData.h"

namespace game {

// The save record's reward fields that changed since it was last loaded or
// saved go into the grant ledger as "SavedGame.FIELD" ("SavedGame.Cars.N"
// per car); before any load, against a new game's record.
void recordSaveDataGrants(const SaveData& saved);
// The record as read from the file: what the next save is compared with.
void noteLoadedSaveData(const SaveData& loaded);

}  // namespace game
