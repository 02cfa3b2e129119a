/*
 * Keeps coins, stamina, level, refill time and volumes in the key-value store, with cached copies
 * in the object. Getters of the cached values go to the store while the cache holds its "not read"
 * value. Setters of coins, stamina and level first report the old and new value to GrantLedger,
 * then update the cache, the store and the saved file. The add and subtract methods build on
 * these, so a change made through them is recorded too.
 */
#include "game/progress/BrawnManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/progress/GrantLedger.h"
#include "game/progress/ProcessInstance.h"

namespace game {
namespace {

using engine::Prefs;
using engine::saturateToInt32;

void storeInt(std::string_view key, std::int32_t value) {
    Prefs::setInt(key, value);
    Prefs::save();
}

void recordChange(std::string_view what, std::int32_t before, std::int32_t after) {
    GrantLedger::Instance().record(what, std::to_string(before), std::to_string(after));
}

void storeFloat(std::string_view key, float value) {
    Prefs::setFloat(key, value);
    Prefs::save();
}

}  // namespace

BrawnManager& BrawnManager::Instance() { return ProcessInstance<BrawnManager>::get(); }

// 0 doubles as the "not read" mark, so an empty balance is looked up again on each call, which
// gives the same 0.
std::int32_t BrawnManager::Coins() {
    if (coins == 0) coins = Prefs::getInt(CoinsPPName, 0);
    return coins;
}

void BrawnManager::Coins(std::int32_t value) {
    // Recorded before the cache is overwritten, since Coins() supplies the old value.
    recordChange("coins", Coins(), value);
    coins = value;
    storeInt(CoinsPPName, value);
}

// Balances stop at the 32-bit limits: a wrapped value would be stored as if earned.
void BrawnManager::AddCoins(std::int32_t coinsNum) { Coins(saturateToInt32(std::int64_t{Coins()} + coinsNum)); }
// The sum is done in 64 bits and then limited, so it cannot wrap on the way: 2147483600 minus -100
// gives 2147483647.
void BrawnManager::DelCoins(std::int32_t coinsNum) { Coins(saturateToInt32(std::int64_t{Coins()} - coinsNum)); }

std::int32_t BrawnManager::Brawns() {
    // The mark is -1 here because 0 is an ordinary stamina value.
    if (brawns == -1) brawns = Prefs::getInt(BrawnsPPName, 0);
    return brawns;
}

void BrawnManager::Brawns(std::int32_t value) {
    recordChange("brawns", Brawns(), value);
    brawns = value;
    storeInt(BrawnsPPName, value);
}

void BrawnManager::AddBrawns(std::int32_t brawnNum) { Brawns(saturateToInt32(std::int64_t{Brawns()} + brawnNum)); }

// Does not go through the two setters, because each of them saves on its own and a stop between
// the saves could keep one half of the grant.
void BrawnManager::AddCoinsAndBrawns(std::int32_t coinsNum, std::int32_t brawnNum) {
    const std::int32_t coinsBefore = Coins();
    const std::int32_t brawnsBefore = Brawns();
    coins = saturateToInt32(std::int64_t{coinsBefore} + coinsNum);
    brawns = saturateToInt32(std::int64_t{brawnsBefore} + brawnNum);
    recordChange("coins", coinsBefore, coins);
    recordChange("brawns", brawnsBefore, brawns);
    Prefs::setInt(CoinsPPName, coins);
    Prefs::setInt(BrawnsPPName, brawns);
    Prefs::save();
}

// Periods that accrued while away fill stamina up to the cap rather than
// being refused whole; stamina already above the cap is left as it is.
void BrawnManager::AddBrawnByTime(std::int32_t brawnNum) {
    const std::int32_t before = Brawns();
    const std::int64_t after = std::int64_t{before} + brawnNum;
    // Examples with a cap of 10: 8 plus 5 stores 10, 12 plus 1 stays 12, and 7 plus 3 reaches the
    // cap exactly and takes the normal path below.
    if (after > BrawnsMax) {
        engine::Log::info("体力已达上限!");
        if (before < BrawnsMax) Brawns(BrawnsMax);
        return;
    }
    Brawns(static_cast<std::int32_t>(after));
}

std::string BrawnManager::GetBrawnsTime() {
    if (getBrawnsTime.empty()) getBrawnsTime = Prefs::getString(BrawnsTimePPName);
    return getBrawnsTime;
}

void BrawnManager::GetBrawnsTime(std::string value) {
    // The store is written first because value is moved into the cache at the end.
    Prefs::setString(BrawnsTimePPName, value);
    Prefs::save();
    getBrawnsTime = std::move(value);
}

void BrawnManager::restartRefillClock() { GetBrawnsTime(engine::Engine::current().clock().now().format()); }

float BrawnManager::MusicValue() { return musicValue = Prefs::getFloat(MusicPPName, 0.0f); }
void BrawnManager::MusicValue(float value) {
    musicValue = value;
    storeFloat(MusicPPName, value);
}
void BrawnManager::ChangeMusicValue(std::int32_t value) { MusicValue(MusicValue() + static_cast<float>(value)); }

float BrawnManager::SoundValue() { return soundValue = Prefs::getFloat(SoundPPName, 0.0f); }
void BrawnManager::SoundValue(float value) {
    soundValue = value;
    storeFloat(SoundPPName, value);
}
void BrawnManager::ChangeSoundValue(std::int32_t value) { SoundValue(SoundValue() + static_cast<float>(value)); }

// 1 is both the lowest level and the "not read" mark. A stored level that is missing or below 1 is
// raised to 1 first, so a value read here is at least 1.
std::int32_t BrawnManager::Levels() {
    if (levels == 1) {
        if (Prefs::getInt(levelSaveName, 0) < 1) Prefs::setInt(levelSaveName, 1);
        levels = Prefs::getInt(levelSaveName, 1);
    }
    return levels;
}

void BrawnManager::Levels(std::int32_t value) {
    recordChange("levels", Levels(), value);
    levels = value;
    storeInt(levelSaveName, value);
}

// At the 32-bit maximum the level stays put, and the ledger skips the unchanged value.
void BrawnManager::NextLevel() { Levels(saturateToInt32(std::int64_t{Levels()} + 1)); }

}  // namespace game
