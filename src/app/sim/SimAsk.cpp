// ask METHOD [ARGUMENT]: the game makes one of its requests that await an
// answer, as its panels do, and the answer is printed when it arrives; and
// the channel query: the configuration the receiver keeps.
#include <vector>

#include "Simulator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HostBinding.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/KOperateFunction.h"

namespace sim {
namespace {

using game::ClientIde;

const char* flag(bool value) { return value ? "true" : "false"; }

// KEY=VALUE lines, by the channel payload's keys in the order they are read.
std::vector<std::string> channelLines(const game::ChannelObj& c) {
    // The flags are joined by underscores, so true, false, true becomes "true_false_true" and an
    // empty list gives an empty value. The pointer itself must not be null.
    std::string entrance;
    for (bool f : *c.entranceArr) entrance += std::string(entrance.empty() ? "" : "_") + flag(f);
    return {
        "channelName=" + std::string(game::identifierOf(c.initChannel)),
        "mail=" + c.mail,
        std::string("moreGames=") + flag(c.moreGames),
        std::string("ysclBtn=") + flag(c.ysclBtn),
        std::string("showMail=") + flag(c.showMail),
        std::string("showAdIcon=") + flag(c.showAdIcon),
        std::string("showExit=") + flag(c.showExit),
        std::string("showLogout=") + flag(c.showLogout),
        "platform=" + std::string(game::identifierOf(c.platform)),
        std::string("showSideCard=") + flag(c.showSideCard),
        "safeSize=" + std::to_string(c.safeSize),
        "entrance=" + entrance,
        "SCIauthor=" + c.SCIauthor,
        "SCInumber=" + c.SCInumber,
        "AGE=" + std::to_string(c.AGE),
    };
}

bool isOneOf(std::string_view method, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (method == n) return true;
    return false;
}

}  // namespace

// Splits off the method at the first space and passes on the rest as the argument. The result
// tells only whether the request was made: true does not mean that an answer has come, since that
// is printed by the callback.
bool Simulator::ask(std::string_view arguments) {
    const std::size_t space = arguments.find(' ');
    const std::string method(arguments.substr(0, space));
    const std::string argument(space == std::string_view::npos ? std::string_view{} : arguments.substr(space + 1));
    // The method name is captured by value, because the answer may arrive after this function has
    // returned and its locals are gone.
    auto flagAnswer = game::FlagAnswer{[this, method](bool ok) { answer(method + " answered " + flag(ok)); }};
    try {
        if (isOneOf(method, {ClientIde::Video, ClientIde::TestVideo})) {
            // The tag is passed on even when it is empty, whereas the requests below accept no
            // argument and fall through to the usage message if one is given.
            game::ClientIdeSystem::Control(method, argument, flagAnswer);
        } else if (isOneOf(method, {ClientIde::hasShortcut, ClientIde::installShortcut}) && argument.empty()) {
            game::ClientIdeSystem::Control(method, flagAnswer);
        } else if (method == ClientIde::ChannelInfo && argument.empty()) {
            // This answer carries the whole configuration, so it prints a heading line and then
            // one line for each key.
            game::ClientIdeSystem::Control(method, game::ChannelAnswer{[this, method](const game::ChannelObj& c) {
                answer(method + " answered");
                for (const std::string& line : channelLines(c)) answer(line);
            }});
        } else {
            return fail("ask takes ADShowVideo TAG, TestADShowVideo TAG, onHasShortcutInstalled, onInstallShortcut or "
                        "onChannelInfo: " + std::string(arguments));
        }
    } catch (const engine::HostError& e) {
        // A HostError thrown while the request is being made becomes an ordinary command failure
        // with its message.
        return fail("ask: " + std::string(e.what()));
    }
    return true;
}

// Prints what the receiver holds now, without asking the host. The values are gathered into a
// ChannelObj so that the output has the same keys and order as the answer to onChannelInfo.
bool Simulator::channel(std::string_view) {
    game::ClientIdeMessage* r = game::ClientIdeMessage::Instance.get();
    if (!r) return fail("channel: there is no receiver");
    // The entrance flags are kept by this component and not by the receiver. Without it an empty
    // list stands in, because channelLines() dereferences the pointer.
    auto* operation = r->gameObject().getComponentInChildren<game::KOperateFunction>(true);
    // The arguments are positional and seven of them in a row are flags, so a swapped pair would
    // still compile. Note that showLogout comes before showExit here, while the printed lines have
    // them the other way round.
    game::ChannelObj kept(r->initChannel, r->platform,
                          operation ? operation->entranceArr : std::make_shared<std::vector<bool>>(), r->moreGames,
                          r->ysclBtn, r->showMail, r->showAdIcon, r->showLogout, r->showExit, r->showSideCard,
                          r->safeSize, r->AGE, r->mail, r->SCIauthor, r->SCInumber);
    for (const std::string& line : channelLines(kept)) answer(line);
    return true;
}

}  // namespace sim
