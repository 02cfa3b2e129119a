#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The distribution channel the host reports.
enum class Channel : std::int32_t {
    Null,
    vivo,
    huawei,
    huawei_o,
    huawei_blank,
    test,
    xiaomi,
    oppo,
    honor,
    honor_o,
    douyin,
    douyin_rpk,
    vivo_rpk,
    vivo_o_rpk,
    oppo_rpk,
    oppo_o_rpk,
    xiaomi_rpk,
    xiaomi_o_rpk,
    huawei_rpk,
    huawei_o_rpk,
    honor_rpk,
    honor_o_rpk,
    google,
    g233,
    wx,
    ohmo,
    other
};

// Null is the last value: the platform before the host has said anything.
enum class Platform : std::int32_t { Android, Ios, WebGL, Ohmo, Rpk, Ohter, Pc, Null };

// The host names both by these exact identifiers (case as written).
std::string_view identifierOf(Channel channel);
std::string_view identifierOf(Platform platform);
std::optional<Channel> channelFromIdentifier(std::string_view identifier);
std::optional<Platform> platformFromIdentifier(std::string_view identifier);

}  // namespace game
