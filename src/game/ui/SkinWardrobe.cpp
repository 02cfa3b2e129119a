/*
 * Keeps a shop's skin states as integers in the preferences, where a change writes its keys first
 * and saves once at the end.
 */
#include "game/ui/SkinWardrobe.h"

#include "engine/prefs/KeyValueStore.h"
#include "game/progress/GrantLedger.h"

namespace game {

using engine::Prefs;

std::int32_t SkinWardrobe::state(std::int32_t id) const { return Prefs::getInt(prefix + std::to_string(id)); }

void SkinWardrobe::giveFirstSkin() const {
    if (state(0) != kNotOwned) return;
    grantInt(prefix + "0", kInUse);
    grantInt(currentKey, 0);
    Prefs::save();
}

void SkinWardrobe::own(std::int32_t id) const {
    // Writing kOwned here would take the skin off while currentKey still named it.
    if (state(id) == kInUse) return;
    grantInt(prefix + std::to_string(id), kOwned);
    Prefs::save();
}

bool SkinWardrobe::wear(std::span<const std::int32_t> ids, std::int32_t id) const {
    if (state(id) == kNotOwned) return false;
    // With 0 in use and id 2, key 0 goes from 2 to 1, then key 2 and currentKey both become 2.
    for (std::int32_t other : ids)
        if (state(other) == kInUse) grantInt(prefix + std::to_string(other), kOwned);
    grantInt(prefix + std::to_string(id), kInUse);
    grantInt(currentKey, id);
    Prefs::save();
    return true;
}

}  // namespace game
