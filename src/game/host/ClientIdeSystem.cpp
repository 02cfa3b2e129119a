/*
 * Turns each Control overload into one call on the host binding. The argument types choose a
 * routing path, which stores a callback in the receiver where one is awaited and then ends in
 * ClientCell. Shortcut, channel, picture and ad parameter requests line up in queues through
 * queueAndCall; video, text and path requests use a single slot, where a newer callback replaces
 * the older one. Nothing is kept in this class: all waiting callbacks live in ClientIdeMessage,
 * and each is stored before the host is called. Audio commands carry no callback and need no
 * receiver.
 */
#include "game/host/ClientIdeSystem.h"

#include <array>
#include <deque>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/HostBinding.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/Decimal.h"

namespace game {
namespace {

using engine::Log;

// The colour is six hex digits without the hash sign, which is added here for the log's rich text.
void logCell(std::string_view colour, std::string_view name, std::string_view parameter) {
    Log::info("<color=#" + std::string(colour) + "> ============== Cell: " + std::string(name) +
              " , parame: " + std::string(parameter) + " ============ </color>");
}

constexpr std::string_view kBlue = "005aff";
constexpr std::string_view kYellow = "fbff00";
constexpr std::string_view kPicture = "fbff11";

// Every path that leaves an answer needs the receiver; without it the
// request is given up before the host hears of it.
ClientIdeMessage* receiverFor(std::string_view name) {
    ClientIdeMessage* receiver = ClientIdeMessage::Instance.get();
    if (!receiver) Log::error("没有ClientIdeMessage实例, 请求已放弃: " + std::string(name));
    return receiver;
}

// The answer waits before the call, so a host that answers at once finds it.
// A call that fails takes it back: the next answer would go to a request the
// host never heard of while the caller after it waits for ever.
template <class A>
void queueAndCall(std::string_view name, std::string_view parameter, std::deque<A> ClientIdeMessage::*queue,
                  A answer) {
    // Without a receiver the caller gets a normal return, not an exception, and its callback never
    // runs.
    ClientIdeMessage* receiver = receiverFor(name);
    if (!receiver) return;
    (receiver->*queue).push_back(std::move(answer));
    // Only the call is guarded. An exception from ClientCell means that the entry just pushed has
    // to leave the queue again.
    try {
        ClientIdeSystem::ClientCell(name, parameter);
    } catch (...) {
        (receiver->*queue).pop_back();
        // Passed on, so the caller still learns that the call failed.
        throw;
    }
}

// Names whose flag answers wait in the ActionBool queue. Control consults this only in the
// overloads that take a callback and no test flag.
bool isShortcutName(std::string_view name) {
    return name == ClientIde::hasShortcut || name == ClientIde::installShortcut || name == ClientIde::isShortcut;
}

// Codes 3 and 4 are SetMusic and SetSound in ClientIde, but the hosts know
// them as OpenMusic and OpenSound.
constexpr std::array<std::string_view, 9> kAudioMethods = {
    "", "PlayMusic", "PlaySound", "OpenMusic", "OpenSound", "StopMusic", "StopSound", "PauseMusic", "PauseSound"};

}  // namespace

// "Abc" becomes "TestAbc" when test is true and stays "Abc" otherwise.
std::string ClientIdeSystem::prefixed(std::string_view name, bool test) {
    return test ? "Test" + std::string(name) : std::string(name);
}

// The empty braces are a FlagAnswer without a callback. For a video name even that is stored,
// replacing the callback waiting in Action.
void ClientIdeSystem::Control(std::string_view name) { IS_HOST_CLIENT(name, "", {}); }

void ClientIdeSystem::Control(std::string_view name, std::string_view parameter) {
    IS_HOST_CLIENT(name, parameter, {});
}

void ClientIdeSystem::Control(std::string_view name, std::string_view parameter, bool test) {
    // The string from prefixed is a temporary that lives until this statement ends, so the view of
    // it holds for the whole call.
    IS_HOST_CLIENT(prefixed(name, test), parameter, {});
}

void ClientIdeSystem::Control(std::string_view name, std::int32_t value) {
    // The host takes text only, so 3 goes out as "3".
    IS_HOST_CLIENT(name, std::to_string(value), {});
}

void ClientIdeSystem::Control(std::string_view name, FlagAnswer answer) { Control(name, "", std::move(answer)); }

// Shortcut flags are queued, so several requests can wait at once; other names go to
// IS_HOST_CLIENT, which keeps a flag callback only for videos.
void ClientIdeSystem::Control(std::string_view name, std::string_view parameter, FlagAnswer answer) {
    if (isShortcutName(name)) IS_HOST_C_CLIENT(name, parameter, std::move(answer));
    else IS_HOST_CLIENT(name, parameter, std::move(answer));
}

// Has no shortcut branch: the callback is kept only if the name, after any prefix, is one of the
// two video names.
void ClientIdeSystem::Control(std::string_view name, std::string_view parameter, bool test, FlagAnswer answer) {
    IS_HOST_CLIENT(prefixed(name, test), parameter, std::move(answer));
}

void ClientIdeSystem::Control(std::string_view name, TextAnswer answer) { Is_HOST_RPK_YSVAL(name, std::move(answer)); }

void ClientIdeSystem::Control(std::string_view name, PathsAnswer answer) {
    IS_HOST_AB_PATH(name, "", std::move(answer));
}

void ClientIdeSystem::Control(std::string_view name, std::string_view parameter, PictureAnswer answer) {
    IS_HOST_CLIENT_IMG(name, parameter, std::move(answer));
}

// The callback ends up in ActionIMG, which ClientIdeMessage::callImgArr serves, oldest first.
void ClientIdeSystem::Control(std::string_view name, std::int32_t value, PictureAnswer answer) {
    IS_HOST_CLIENT_IMG(name, std::to_string(value), std::move(answer));
}

void ClientIdeSystem::Control(std::string_view name, ChannelAnswer answer) {
    IS_HOST_CLIENT_CHANNEL(name, "", std::move(answer));
}

void ClientIdeSystem::Control(std::string_view name, std::string_view parameter, ChannelAnswer answer) {
    IS_HOST_CLIENT_CHANNEL(name, parameter, std::move(answer));
}

void ClientIdeSystem::Control(std::string_view name, AdParamAnswer answer) { IS_HOST_RPK_AD(name, std::move(answer)); }

// The loop flag of the full form is not sent: the hosts always get true.
void ClientIdeSystem::Control(int code, std::string_view resource, bool, float openTime, float duration) {
    IS_AUDIO_CLIENT(code, resource, true, openTime, duration);
}

// This form does send its loop flag, unlike the five-argument one.
void ClientIdeSystem::Control(int code, std::string_view resource, bool loop) {
    IS_AUDIO_CLIENT(code, resource, loop, 0, 0);
}

void ClientIdeSystem::Control(int code, std::string_view resource) { IS_AUDIO_CLIENT(code, resource, true, 0, 0); }

// With no resource the parameter becomes "_true_0_0"; the empty first piece keeps the other three
// in their places.
void ClientIdeSystem::Control(int code) { IS_AUDIO_CLIENT(code, "", true, 0, 0); }

void ClientIdeSystem::IS_HOST_CLIENT(std::string_view name, std::string_view parameter, FlagAnswer answer) {
    logCell(kBlue, name, parameter);
    // Only a video waits for its flag; the answer of any other name is dropped.
    const bool video = name == ClientIde::Video || name == ClientIde::TestVideo;
    if (video) {
        ClientIdeMessage* receiver = receiverFor(name);
        if (!receiver) return;
        // Set before the call, so a host that answers at once finds it. There is one slot: a
        // second video request before the answer replaces the first callback.
        receiver->Action = std::move(answer);
    }
    // Names other than the two video ones get here even when there is no receiver.
    ClientCell(name, parameter);
}

void ClientIdeSystem::IS_HOST_C_CLIENT(std::string_view name, std::string_view parameter, FlagAnswer answer) {
    logCell(kYellow, name, parameter);
    queueAndCall(name, parameter, &ClientIdeMessage::ActionBool, std::move(answer));
}

void ClientIdeSystem::IS_HOST_CLIENT_CHANNEL(std::string_view name, std::string_view parameter, ChannelAnswer answer) {
    logCell(kYellow, name, parameter);
    queueAndCall(name, parameter, &ClientIdeMessage::ActionCh, std::move(answer));
}

void ClientIdeSystem::IS_HOST_CLIENT_IMG(std::string_view name, std::string_view parameter, PictureAnswer answer) {
    logCell(kPicture, name, parameter);
    queueAndCall(name, parameter, &ClientIdeMessage::ActionIMG, std::move(answer));
}

// The host gets an empty parameter, and the log shows a fixed text instead of the name.
void ClientIdeSystem::IS_HOST_RPK_AD(std::string_view name, AdParamAnswer answer) {
    Log::info("<color=#fbff00> ============== Cell: 请求AD参数 ============ </color>");
    queueAndCall(name, "", &ClientIdeMessage::ActionRpkAd, std::move(answer));
}

void ClientIdeSystem::Is_HOST_RPK_YSVAL(std::string_view name, TextAnswer answer) {
    // The last argument is only a label for the log; the host is sent an empty parameter.
    logCell(kYellow, name, "隐私政策内容");
    if (ClientIdeMessage* receiver = receiverFor(name)) {
        receiver->ActionString = std::move(answer);
        ClientCell(name, "");
    }
}

void ClientIdeSystem::IS_HOST_AB_PATH(std::string_view name, std::string_view parameter, PathsAnswer answer) {
    logCell(kYellow, name, parameter);
    if (ClientIdeMessage* receiver = receiverFor(name)) {
        // A single slot as well: a new request replaces a path callback that is still waiting.
        receiver->ActionAb = std::move(answer);
        ClientCell(name, parameter);
    }
}

void ClientIdeSystem::IS_AUDIO_CLIENT(int code, std::string_view resource, bool open, float openTime, float duration) {
    // Must come before the table lookup, which does not check its index. The table has nine
    // entries, so -1 and 9 are logged and dropped.
    if (code < 0 || code >= static_cast<int>(kAudioMethods.size())) {
        Log::error("未知的音频指令: " + std::to_string(code));
        return;
    }
    // Four pieces joined by underscores: resource "bgm", open true, openTime 0.5 and duration 2
    // give "bgm_true_0.5_2".
    const std::string parameter = std::string(resource) + "_" + (open ? "true" : "false") + "_" +
                                  shortestDecimal(openTime) + "_" + shortestDecimal(duration);
    ClientCell(kAudioMethods[static_cast<std::size_t>(code)], parameter);
}

// The one place that touches the host binding. Exceptions pass straight through, and queueAndCall
// relies on that to take its entry back.
void ClientIdeSystem::ClientCell(std::string_view name, std::string_view parameter) {
    engine::HostBinding::current().call(name, parameter);
}

}  // namespace game
