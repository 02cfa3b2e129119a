/*
 * Stores the current save record as JSON with a SHA-256 digest and accepts a file on load only if
 * the digest computed again from its fields equals the stored one. Saving and loading share
 * digestOf, so both sides hash text built the same way. A missing file leads to a save of the
 * record in memory, a rejected one to a new game. A scene controller must have installed a record
 * first, or both return false.
 */
#include "game/progress/VX_SaveLoad.h"

#include <mbedtls/sha256.h>

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "game/progress/GrantLedger.h"
#include "game/progress/SaveDataGrants.h"

namespace game {
namespace {

constexpr const char* kFileName = "SavedGame.json";

// The two unlock flags stand exchanged in the digested copy, so a file with
// them swapped by hand no longer matches its digest.
SaveData digestCopyOf(const SaveData& r) {
    // The constructor takes no digest, so the copy carries none. The digest therefore never
    // depends on an earlier digest held in the record.
    return SaveData(r.FirstTime, r.isRated, r.RemoveAds, r.UnlockLevels, r.UnlockCars, r.UnlockEverything, r.Level,
                    r.Coins, r.Cars, r.IsSoundOn);
}

// The digest covers the exact JSON text. A change to field names, field order or formatting in
// toJsonText makes files saved before it fail the check and be reset on load.
std::string digestOf(const SaveData& record) { return VX_SaveLoad::HashGenerator(digestCopyOf(record).toJsonText()); }

}  // namespace

std::filesystem::path VX_SaveLoad::GetSavePath() { return engine::Engine::current().dataFolder() / kFileName; }

SaveData VX_SaveLoad::SaveObjectCreator() {
    const SaveData* record = SaveData::InstanceFor("VX_SaveLoad.SaveObjectCreator");
    return digestCopyOf(record ? *record : SaveData());
}

std::string VX_SaveLoad::SaveObjectJSON() { return SaveObjectCreator().toJsonText(); }

std::string VX_SaveLoad::HashGenerator(std::string_view saveContent) {
    std::array<unsigned char, 32> digest{};
    // The final 0 selects SHA-256 rather than SHA-224, which fills all 32 bytes of the buffer.
    mbedtls_sha256_ret(reinterpret_cast<const unsigned char*>(saveContent.data()), saveContent.size(), digest.data(),
                       0);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (unsigned char byte : digest) {
        // High half first: the byte 0xA3 becomes "a3".
        hex += kHex[byte >> 4];
        hex += kHex[byte & 0xF];
    }
    return hex;
}

bool VX_SaveLoad::SaveProgress() {
    SaveData* record = SaveData::InstanceFor("VX_SaveLoad.SaveProgress");
    if (!record) return false;
    // Set before toJsonText runs below, because the written text has to contain the digest.
    record->hashOfSaveData = digestOf(*record);
    recordSaveDataGrants(*record);
    return engine::writeFileAtomically(GetSavePath(), record->toJsonText());
}

// A file that could not be written is logged by the write; the success lines
// are left out then, as the next start would not find this progress.
bool VX_SaveLoad::LoadProgress() {
    GrantLedger::Cause cause("VX_SaveLoad.LoadProgress");
    SaveData* record = SaveData::InstanceFor("VX_SaveLoad.LoadProgress");
    if (!record) return false;
    const std::filesystem::path path = GetSavePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        if (!SaveProgress()) return false;
        engine::Log::info("New Game Creation Successful --> " + path.string());
        return true;
    }
    const std::optional<std::string> text = engine::readWholeFile(path);
    // Fields missing from the file keep the values of the record in memory, and the digest is then
    // checked on this merged record, not on the raw file text.
    const std::optional<SaveData> read = text ? record->readOver(*text) : std::nullopt;
    bool written = true;
    if (read && digestOf(*read) == read->hashOfSaveData) {
        *record = *read;
        noteLoadedSaveData(*record);
    } else {
        // Has to come before SaveProgress, which fetches the current record itself and would
        // otherwise write the old one.
        SaveData::SetInstance(SaveData());
        DeleteProgress();
        written = SaveProgress();
        engine::Log::warning("Save file modification detected, Resetting your progress !");
    }
    if (written) engine::Log::info("Game Load Successful --> " + path.string());
    return written;
}

void VX_SaveLoad::DeleteProgress() {
    std::error_code ec;
    // A file that is already gone sets no error, so only a real failure to delete is logged.
    std::filesystem::remove(GetSavePath(), ec);
    if (ec) engine::Log::error("cannot delete " + GetSavePath().string() + ": " + ec.message());
}

}  // namespace game
