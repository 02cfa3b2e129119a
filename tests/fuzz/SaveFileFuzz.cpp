// Arbitrary save files (SavedGame.json) as a level or the menus load them
// from the data folder. A file is taken as it is or reset to a new game;
// either way what is then on disk loads again as the same record, never
// taken for tampered with.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzGame.h"
#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "game/progress/SaveData.h"
#include "game/progress/VX_SaveLoad.h"

using namespace game;
using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzGame game("save");
    check(engine::writeFileAtomically(VX_SaveLoad::GetSavePath(),
                                      std::string_view(reinterpret_cast<const char*>(data), size)));
    SaveData::SetInstance(SaveData());
    VX_SaveLoad::LoadProgress();
    const SaveData loaded = *SaveData::Instance();

    engine::LogCapture log;
    SaveData::SetInstance(SaveData());
    check(VX_SaveLoad::LoadProgress());
    check(*SaveData::Instance() == loaded);
    check(!log.contains(engine::LogLevel::Warning, "modification"));
    return 0;
}
