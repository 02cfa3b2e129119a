#pragma once
#include <concepts>
#include <cstdint>
#include <string_view>

#include "game/host/Answers.h"

namespace game {

// The one way to call the host: a host method by name with one string.
// Where an answer is awaited, the callback first waits in a slot or queue of
// the receiver (ClientIdeMessage), which the host's answer serves later.
// A method the host does not offer throws engine::HostError to the caller.
class ClientIdeSystem {
public:
    // Host methods by name. "Test" is put before the name when the test
    // flag is true.
    static void Control(std::string_view name);
    template <std::same_as<bool> B>  // not a pointer or a number turned into a flag
    static void Control(std::string_view name, B test) {
        IS_HOST_CLIENT(prefixed(name, test), "", {});
    }
    static void Control(std::string_view name, std::string_view parameter);
    static void Control(std::string_view name, std::string_view parameter, bool test);
    static void Control(std::string_view name, std::int32_t value);
    static void Control(std::string_view name, FlagAnswer answer);
    static void Control(std::string_view name, std::string_view parameter, FlagAnswer answer);
    static void Control(std::string_view name, std::string_view parameter, bool test, FlagAnswer answer);
    static void Control(std::string_view name, TextAnswer answer);
    static void Control(std::string_view name, PathsAnswer answer);
    static void Control(std::string_view name, std::string_view parameter, PictureAnswer answer);
    static void Control(std::string_view name, std::int32_t value, PictureAnswer answer);
    static void Control(std::string_view name, ChannelAnswer answer);
    static void Control(std::string_view name, std::string_view parameter, ChannelAnswer answer);
    static void Control(std::string_view name, AdParamAnswer answer);

    // Audio commands by the codes 1..8 of ClientIde.
    static void Control(int code, std::string_view resource, bool loop, float openTime, float duration);
    static void Control(int code, std::string_view resource, bool loop);
    static void Control(int code, std::string_view resource);
    template <std::same_as<bool> B>
    static void Control(int code, B flag) {
        IS_AUDIO_CLIENT(code, "", flag, 0, 0);
    }
    static void Control(int code);

    // The routing paths behind Control.
    static void IS_HOST_CLIENT(std::string_view name, std::string_view parameter, FlagAnswer answer);
    static void IS_HOST_C_CLIENT(std::string_view name, std::string_view parameter, FlagAnswer answer);
    static void IS_HOST_CLIENT_CHANNEL(std::string_view name, std::string_view parameter, ChannelAnswer answer);
    static void IS_HOST_CLIENT_IMG(std::string_view name, std::string_view parameter, PictureAnswer answer);
    static void IS_HOST_RPK_AD(std::string_view name, AdParamAnswer answer);
    static void Is_HOST_RPK_YSVAL(std::string_view name, TextAnswer answer);
    static void IS_HOST_AB_PATH(std::string_view name, std::string_view parameter, PathsAnswer answer);
    static void IS_AUDIO_CLIENT(int code, std::string_view resource, bool open, float openTime, float duration);
    static void ClientCell(std::string_view name, std::string_view parameter);

private:
    static std::string prefixed(std::string_view name, bool test);
};

}  // namespace game
