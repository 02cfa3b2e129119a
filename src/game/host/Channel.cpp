/*
 * Translates channels and platforms to the host's identifiers and back. Both directions read the
 * same two tables, where a name's position is the numeric value of its enumerator.
 */
#include "game/host/Channel.h"

#include <array>

namespace game {
namespace {

// The order must follow Channel entry by entry: "huawei" sits at index 2 because Channel::huawei
// is 2.
constexpr std::array<std::string_view, 27> kChannels = {
    "Null",        "vivo",       "huawei",     "huawei_o",     "huawei_blank", "test",         "xiaomi",
    "oppo",        "honor",      "honor_o",    "douyin",       "douyin_rpk",   "vivo_rpk",     "vivo_o_rpk",
    "oppo_rpk",    "oppo_o_rpk", "xiaomi_rpk", "xiaomi_o_rpk", "huawei_rpk",   "huawei_o_rpk", "honor_rpk",
    "honor_o_rpk", "google",     "g233",       "wx",           "ohmo",         "other"};

// Null is index 7 here but 0 in the channel table, so a zero-valued Platform means Android.
constexpr std::array<std::string_view, 8> kPlatforms = {"Android", "Ios",   "WebGL", "Ohmo",
                                                        "Rpk",     "Ohter", "Pc",    "Null"};

template <class E, std::size_t N>
std::optional<E> lookUp(const std::array<std::string_view, N>& names, std::string_view identifier) {
    // The match is exact: "vivo" yields index 1, "Vivo" runs through the table and yields nothing.
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == identifier) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace

// A value outside the enum makes at() throw std::out_of_range instead of reading past the table.
std::string_view identifierOf(Channel channel) { return kChannels.at(static_cast<std::size_t>(channel)); }
std::string_view identifierOf(Platform platform) { return kPlatforms.at(static_cast<std::size_t>(platform)); }

std::optional<Channel> channelFromIdentifier(std::string_view identifier) {
    return lookUp<Channel>(kChannels, identifier);
}

std::optional<Platform> platformFromIdentifier(std::string_view identifier) {
    return lookUp<Platform>(kPlatforms, identifier);
}

}  // namespace game
