/*
 * Gives the two display languages fixed numbers and printable names.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace game {

enum class Language : std::int32_t { English = 0, Chinese = 1 };

std::string_view identifierOf(Language language);

}  // namespace game
