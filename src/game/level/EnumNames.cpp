/*
 * Looks up the names of scenes and reward types in a table indexed by the enum's numeric value; a
 * value outside the table gives an empty view, which callers can test for.
 */
#include <span>

#include "game/level/RewardTypes.h"
#include "game/level/Scenes.h"

namespace game {
namespace {

template <class E>
std::string_view nameOf(E value) {
    const std::span<const char* const> names = engine::EnumNames<E>::names;
    const auto i = static_cast<std::size_t>(value);
    return i < names.size() ? names[i] : std::string_view{};
}

}  // namespace

std::string_view SceneName(Scenes scene) { return nameOf(scene); }
std::string_view RewardTypeName(RewardTypes type) { return nameOf(type); }

}  // namespace game
