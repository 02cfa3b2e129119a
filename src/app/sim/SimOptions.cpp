/*
 * Turns the command line into a SimOptions, or into an empty result with the reason in error. One
 * pass takes an argument that starts with -- together with the one after it, and any other
 * argument as the script path. Parsing stops at the first problem, so error holds one message.
 */
#include "SimOptions.h"

#include <charconv>

#include "SimText.h"
#include "game/menus/StartOption.h"

namespace sim {

std::optional<SimOptions> parseOptions(const std::vector<std::string>& args, std::string& error) {
    SimOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (arg.rfind("--", 0) != 0) {
            if (!options.script.empty()) {
                error = "only one SCRIPT can be given";
                return std::nullopt;
            }
            options.script = arg;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // The value is taken as it stands, even when it starts with --: in "--data --x" the folder
        // is --x.
        const std::string& value = args[++i];
        if (arg == "--data") {
            options.dataFolder = value;
        } else if (arg == "--lang") {
            if (value == "zh") options.language = "zh-CN";
            else if (value == "en") options.language = "en-US";
            else error = "--lang takes zh or en";
        } else if (arg == "--seed") {
            auto seed = parseInteger<std::uint32_t>(value);
            if (seed) options.seed = *seed;
            else error = "--seed takes a whole number";
        } else if (arg == "--now") {
            options.now = engine::DateTime::parse(value);
            if (!options.now) error = "--now takes \"YYYY-MM-DD HH:MM:SS\"";
        } else if (arg == "--screen") {
            options.screen = parseSize(value);
            if (!options.screen) error = "--screen takes WxH in pixels";
        } else if (arg == "--start") {
            if (auto scene = game::StartSceneFor(value)) options.startScene = *scene;
            else error = "--start takes " + std::string(game::kStartOptions);
        } else if (arg == "--write-log") {
            options.writeLog = value;
        } else {
            error = "unknown option " + arg;
        }
        // The branches above only set error, and this check ends the parse for them. It needs
        // error to be empty when the caller passes it in.
        if (!error.empty()) return std::nullopt;
    }
    return options;
}

}  // namespace sim
