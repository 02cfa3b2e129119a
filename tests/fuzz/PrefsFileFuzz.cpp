// Arbitrary store files (prefs.json) as a start loads them from the data
// folder. What loads must save and load again unchanged (no value lost or
// altered on the way through the file); a file that cannot be read as a
// store is kept aside byte for byte, never lost.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/KeyValueStore.h"
#include "FuzzGame.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFolder folder("prefs");
    engine::Log::setConsoleEnabled(false);
    const std::filesystem::path file = folder.path() / engine::KeyValueStore::kFileName;
    const std::filesystem::path aside = file.string() + ".corrupt";
    std::filesystem::remove(aside);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check(engine::writeFileAtomically(file, text));

    engine::KeyValueStore store(file);
    if (std::filesystem::exists(aside)) {
        check(store.entries().empty());
        check(engine::readWholeFile(aside) == text);
        return 0;
    }
    check(store.save());
    engine::KeyValueStore again(file);
    check(again.entries() == store.entries());
    return 0;
}
