/*
 * Hands the old and new value of each reward field to the grant ledger as text, equal pairs
 * included. One remembered record, shared through ProcessInstance, is the baseline: loading
 * replaces it without touching the ledger, while saving compares against it first and then
 * replaces it.
 */
#include "game/progress/SaveDataGrants.h"

#include <algorithm>

#include "game/progress/GrantLedger.h"
#include "game/progress/ProcessInstance.h"

namespace game {
namespace {

std::string text(bool value) { return value ? "true" : "false"; }
std::string text(std::int32_t value) { return std::to_string(value); }

template <class V>
void compare(const char* field, const V& before, const V& after) {
    GrantLedger::Instance().record(std::string("SavedGame.") + field, text(before), text(after));
}

struct LastSaved {
    SaveData record;
};

void recordChanges(const SaveData& before, const SaveData& after) {
    compare("RemoveAds", before.RemoveAds, after.RemoveAds);
    compare("UnlockCars", before.UnlockCars, after.UnlockCars);
    compare("UnlockLevels", before.UnlockLevels, after.UnlockLevels);
    compare("UnlockEverything", before.UnlockEverything, after.UnlockEverything);
    compare("Level", before.Level, after.Level);
    compare("Coins", before.Coins, after.Coins);
    // The longer list sets the range, so a car found on one side only is still passed. Going from
    // no cars to two gives "none" before and "true" or "false" after for cars 0 and 1.
    const std::size_t cars = std::max(before.Cars.size(), after.Cars.size());
    for (std::size_t i = 0; i < cars; ++i) {
        const std::string field = "SavedGame.Cars." + std::to_string(i);
        GrantLedger::Instance().record(field, i < before.Cars.size() ? text(before.Cars[i].unlocked) : "none",
                                       i < after.Cars.size() ? text(after.Cars[i].unlocked) : "none");
    }
}

}  // namespace

void recordSaveDataGrants(const SaveData& saved) {
    SaveData& last = ProcessInstance<LastSaved>::get().record;
    recordChanges(last, saved);
    // Moves the baseline on. Without it, or placed before the comparison, a change would be passed
    // again on every later save or not at all.
    last = saved;
}

void noteLoadedSaveData(const SaveData& loaded) { ProcessInstance<LastSaved>::get().record = loaded; }

}  // namespace game
