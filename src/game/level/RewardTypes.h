#pragma once
#include <cstdint>
#include <string_view>

#include "engine/assets/FieldSet.h"

namespace game {

enum class RewardTypes : std::int32_t { Coins = 0, Other = 1 };

// "Coins" or "Other"; empty for a number outside the enumeration.
std::string_view RewardTypeName(RewardTypes type);

}  // namespace game

template <>
struct engine::EnumNames<game::RewardTypes> {
    static constexpr bool defined = true;
    static constexpr const char* names[] = {"Coins", "Other"};
};
