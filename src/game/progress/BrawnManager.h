#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The panel interface's economy: coins, stamina (brawns) and its last refill
// time, the highest unlocked level, two volume values and the level the next
// level scene builds. Persistent values live in the key-value store and are
// cached here; every write goes to the store and is saved at once.
//
// Reached through Instance(); the instance belongs to the current engine (see
// ProcessInstance), so each new engine starts with empty caches.
class BrawnManager {
public:
    static BrawnManager& Instance();

    static constexpr std::string_view CoinsPPName = "TestCoins";
    static constexpr std::string_view BrawnsPPName = "TestBrawns";
    static constexpr std::string_view BrawnsTimePPName = "TestBrawnsTime";
    static constexpr std::string_view MusicPPName = "GameMusicValue";
    static constexpr std::string_view SoundPPName = "GameSoundValue";
    static constexpr std::string_view levelSaveName = "TestLevels";
    static constexpr std::int32_t BrawnsMax = 10;   // cap of the time refill
    static constexpr std::int32_t BrawnsTime = 300;  // seconds per refilled point

    std::chrono::seconds nextGetBrawnsTime{0};  // time since the last refill, last measured
    float musicValue = 1.0f;                    // the music value last read or written
    float soundValue = 1.0f;                    // the sound value last read or written
    std::int32_t tempLevelId = 1;               // the level (1-based) the next level scene builds
    std::int32_t tempModeId = 0;                // not persisted; nothing reads it yet

    std::int32_t Coins();
    void Coins(std::int32_t value);
    void AddCoins(std::int32_t coinsNum);
    void DelCoins(std::int32_t coinsNum);

    std::int32_t Brawns();
    void Brawns(std::int32_t value);
    void AddBrawns(std::int32_t brawnNum);
    // Coins and stamina in one save, together with whatever else the caller
    // has set in the store: a grant and its record land or are lost together.
    void AddCoinsAndBrawns(std::int32_t coinsNum, std::int32_t brawnNum);
    // The time refill's grant: up to BrawnsMax at most, logged when the cap
    // cut it.
    void AddBrawnByTime(std::int32_t brawnNum);

    // The last refill time as "YYYY-MM-DD HH:MM:SS" local time.
    std::string GetBrawnsTime();
    void GetBrawnsTime(std::string value);
    // The last refill time becomes the clock's now.
    void restartRefillClock();

    // Read from the store every time (0 when never written) and kept in
    // musicValue / soundValue, as every write is.
    float MusicValue();
    void MusicValue(float value);
    void ChangeMusicValue(std::int32_t value);
    float SoundValue();
    void SoundValue(float value);
    void ChangeSoundValue(std::int32_t value);

    std::int32_t Levels();
    void Levels(std::int32_t value);
    void NextLevel();

private:
    // Cache values that mean "read the store".
    std::int32_t coins = 0;
    std::int32_t brawns = -1;
    std::string getBrawnsTime;
    std::int32_t levels = 1;
};

}  // namespace game
