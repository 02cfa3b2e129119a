// host METHOD [PAYLOAD] and the answer rules of the scripted host.
#include "Simulator.h"
#include "engine/platform/HostBinding.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/ScriptedAnswers.h"

namespace sim {

using game::ScriptedAnswers;

bool Simulator::host(std::string_view arguments) {
    // The payload is the rest of the line after one space, kept exactly.
    const std::size_t space = arguments.find(' ');
    const std::string_view method = arguments.substr(0, space);
    // Only a missing method name is refused here; the name is not compared with any list before it
    // is delivered.
    if (method.empty()) return fail("host takes METHOD [PAYLOAD]");
    const std::string_view payload = space == std::string_view::npos ? std::string_view{} : arguments.substr(space + 1);
    // Delivers the message to the receiver's object by name, the way a call from the host comes
    // in.
    engine::HostBinding::receive(game::ClientIdeMessage::kObjectName, std::string(method), std::string(payload));
    return true;
}

// Sets or clears one rule of the scripted host. The word "off" clears the rule, which is passed on
// as an empty optional, or as false for images. An unknown kind or a value outside its list
// changes nothing and fails with the usage text.
bool Simulator::answerRule(std::string_view arguments) {
    const std::size_t space = arguments.find(' ');
    const std::string_view kind = arguments.substr(0, space);
    const std::string_view value = space == std::string_view::npos ? std::string_view{} : arguments.substr(space + 1);
    const bool off = value == "off";
    if (kind == "video" && (off || value == "ok" || value == "fail")) {
        ScriptedAnswers::video(
            *host_, off ? std::nullopt
                        : std::optional(value == "ok" ? ScriptedAnswers::Video::Ok : ScriptedAnswers::Video::Fail));
    } else if (kind == "channel") {
        // Any text is taken here, even an empty one, and it is not parsed at this point. Only the
        // exact word "off" cannot be used as a value, and the same holds for the privacy text.
        ScriptedAnswers::channel(*host_, off ? std::nullopt : std::optional<std::string>(value));
    } else if (kind == "image" && (off || value == "none")) {
        // The rule is phrased as "no image", so "none" passes true and "off" passes false.
        ScriptedAnswers::noImage(*host_, !off);
    } else if (kind == "bool" && (off || value == "true" || value == "false")) {
        ScriptedAnswers::shortcut(*host_, off ? std::nullopt : std::optional(value == "true"));
    } else if (kind == "privacy") {
        ScriptedAnswers::privacy(*host_, off ? std::nullopt : std::optional<std::string>(value));
    } else {
        return fail(
            "answer takes video ok|fail|off, channel JSON|off, image none|off, bool true|false|off or "
            "privacy TEXT|off: " +
            std::string(arguments));
    }
    return true;
}

}  // namespace sim
