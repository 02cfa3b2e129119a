/*
 * Hides every listed object, then shows at most the one whose index is stored.
 */
#include "game/ui/WearEquip.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/KeyValueStore.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WearEquip);

namespace {
constexpr int kWearCount = 4;
}

void WearEquip::Init() {
    for (auto& wear : wears)
        if (wear) wear->setActive(false);
    const int worn = engine::Prefs::getInt(kCurrentWearKey, -1);
    // The -1 default for an absent key stops here, as does 3 when wears has three entries.
    if (worn < 0 || worn >= kWearCount || static_cast<std::size_t>(worn) >= wears.size()) return;
    if (wears[worn]) wears[worn]->setActive(true);
}

}  // namespace game
