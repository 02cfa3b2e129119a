#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace game {

// The stored skin states of one skin shop: prefix + id holds 0 (or nothing)
// for not owned, 1 for owned, 2 for the skin in use; currentKey holds the id
// of the skin in use.
struct SkinWardrobe {
    static constexpr std::int32_t kNotOwned = 0, kOwned = 1, kInUse = 2;

    std::string prefix, currentKey;

    std::int32_t state(std::int32_t id) const;
    // Skin 0 is given and put on the first time the shop opens.
    void giveFirstSkin() const;
    // Owned becomes 1 unless the skin is already in use.
    void own(std::int32_t id) const;
    // Puts skin id on: the skins in use among ids go back to owned. False
    // (nothing changes) for a skin that is not owned.
    bool wear(std::span<const std::int32_t> ids, std::int32_t id) const;
};

// The ids of a shop's entries, in order.
template <class Entry>
std::vector<std::int32_t> idsOf(const std::vector<engine::Ref<Entry>>& items) {
    std::vector<std::int32_t> ids;
    for (const auto& item : items)
        if (item) ids.push_back(item->id);
    return ids;
}

// Every entry shows its stored state.
template <class Entry>
void showStates(const SkinWardrobe& wardrobe, const std::vector<engine::Ref<Entry>>& items) {
    for (const auto& item : items)
        if (item) item->UpdateState(wardrobe.state(item->id));
}

// The entry at index (a button's argument); an error in the log naming the
// shop when there is none.
template <class Entry>
Entry* entryAt(const std::vector<engine::Ref<Entry>>& items, std::int32_t index, std::string_view shop) {
    Entry* entry = index >= 0 && static_cast<std::size_t>(index) < items.size() ? items[index].get() : nullptr;
    if (!entry) engine::Log::error(std::string(shop) + ": no skin " + std::to_string(index));
    return entry;
}

}  // namespace game
