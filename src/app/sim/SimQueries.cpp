// Queries about the game's state: the store, the save file, the panels.
#include <sstream>
#include <variant>

#include "SimText.h"
#include "game/host/Decimal.h"
#include "Simulator.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/progress/GrantLedger.h"
#include "game/ui/UIManagerK.h"

namespace sim {

namespace {
constexpr const char* kSaveFile = "SavedGame.json";
}

bool Simulator::prefs(std::string_view) {
    // The store keeps its keys sorted.
    for (auto& [key, value] : engine::KeyValueStore::current().entries()) {
        std::string text;
        // The order is integer, float, then text. std::get throws on a value of another type, so a
        // new kind of value in the store needs its own branch here.
        if (auto* i = std::get_if<std::int32_t>(&value)) text = std::to_string(*i);
        else if (auto* f = std::get_if<float>(&value)) text = game::shortestDecimal(*f);
        else text = std::get<std::string>(value);
        answer(key + "=" + text);
    }
    return true;
}

bool Simulator::save(std::string_view) {
    // Reads the file from disk, so the answer shows what was last written there and not progress
    // the game still holds in memory.
    auto text = engine::readWholeFile(engine_->dataFolder() / kSaveFile);
    if (!text) return fail(std::string("save: there is no ") + kSaveFile + " in the data folder");
    std::istringstream lines(*text);
    // An empty file gives no answer line, and the command still succeeds.
    for (std::string line; std::getline(lines, line);) answer(line);
    return true;
}

bool Simulator::panels(std::string_view) {
    // Asking must not make the manager (and its canvas): before any panel, none.
    game::UIManagerK* manager = game::UIManagerK::existing();
    // No manager is treated as an empty list, so it gives the same "none" as a manager without
    // panels.
    const auto entries = manager ? manager->panelStates() : std::vector<game::UIManagerK::PanelEntry>{};
    if (entries.empty()) answer("none");
    for (const auto& entry : entries) answer(entry.name + " " + game::panelStateName(entry.state));
    return true;
}

bool Simulator::grants(std::string_view) {
    const auto& entries = game::GrantLedger::Instance().entries();
    if (entries.empty()) answer("none");
    // A grant made in frame 12 that took a value from 5 to 8 prints as "frame 12", the time, what
    // was granted, "5 -> 8", then "by" and the cause.
    for (const game::Grant& g : entries)
        answer("frame " + std::to_string(g.frame) + " " + g.time + " " + g.what + " " + g.before + " -> " + g.after +
               " by " + g.cause);
    return true;
}

}  // namespace sim
