/*
 * Turns the command line into a DesktopOptions in one pass, flag by flag, starting from the
 * defaults in that struct. The first argument that makes no sense ends the parse with a message
 * and no options, so a caller never gets a half-filled result. A flag given twice keeps its later
 * value. Whether flags fit together is checked after the loop.
 */
#include "DesktopOptions.h"

#include <algorithm>
#include <charconv>

#include "game/menus/StartOption.h"
#include "game/ui/PanelPreview.h"

namespace desktop {
namespace {

// The whole text must be a number from 1 up to the largest int. from_chars takes no leading blank
// or plus sign and stops at the first character that is not a digit, so "12a" leaves end short of
// the text's end. "99999999999" comes back as an error code, not as a wrapped value.
std::optional<int> positive(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

std::optional<AdAnswers> adAnswers(std::string_view text) {
    if (text == "manual") return AdAnswers::Manual;
    if (text == "auto-ok") return AdAnswers::AutoOk;
    if (text == "auto-fail") return AdAnswers::AutoFail;
    return std::nullopt;
}

}  // namespace

const char* const kUsage =
    "usage: truck-game [--data DIR] [--channel NAME] [--ads manual|auto-ok|auto-fail] [--privacy FILE]\n"
    "                  [--native-ads none|sample]  (sample: native placements get a sample ad to draw)\n"
    "                  [--lang zh|en] [--size WxH] [--hidden] [--frames N --screenshot FILE.png]\n"
    "                  [--panel NAME[,NAME...]]  (those panels shown over a plain backdrop)\n"
    "                  [--start menu|cars|levels]  (the template menus from the splash, or one selection)\n"
    "keys: F1 shows the last host calls; in a video, Enter completes it and Escape closes it early";

std::optional<DesktopOptions> parseOptions(const std::vector<std::string>& args, std::string& error) {
    DesktopOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Dealt with ahead of the value check because it takes no value, and so may stand last.
        if (flag == "--hidden") {
            o.hidden = true;
            continue;
        }
        // The flags below take a value, so one in last place is refused here, before its name is
        // looked at. A last argument without dashes is reported as a stray word instead.
        if (i + 1 == args.size()) {
            error = flag.starts_with("--") ? flag + " needs a value" : "unexpected argument " + flag;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (flag == "--data") {
            o.dataFolder = value;
        } else if (flag == "--channel") {
            o.channel = value;
        } else if (flag == "--privacy") {
            o.privacyFile = value;
        } else if (flag == "--panel") {
            o.panels = game::PanelPreview::names(value);
            if (o.panels.empty()) {
                error = "--panel takes panel class names, e.g. MainPanel,SettingPanel";
                return std::nullopt;
            }
        } else if (flag == "--screenshot") {
            o.screenshot = value;
        } else if (flag == "--lang") {
            if (value != "zh" && value != "en") {
                error = "--lang takes zh or en";
                return std::nullopt;
            }
            o.language = value;
        } else if (flag == "--native-ads") {
            if (value != "none" && value != "sample") {
                error = "--native-ads takes none or sample";
                return std::nullopt;
            }
            o.sampleNativeAds = value == "sample";
        } else if (flag == "--ads") {
            auto ads = adAnswers(value);
            if (!ads) {
                error = "--ads takes manual, auto-ok or auto-fail";
                return std::nullopt;
            }
            o.ads = *ads;
        } else if (flag == "--frames") {
            auto n = positive(value);
            if (!n) {
                error = "--frames takes a whole number above 0";
                return std::nullopt;
            }
            o.frames = *n;
        } else if (flag == "--size") {
            const auto x = value.find('x');
            auto w = positive(std::string_view(value).substr(0, x));
            // Without an x, find gives npos, and npos + 1 wraps to 0, so "720" would be read as
            // the height as well as the width; the test prevents that. For "1280x720" x is 4 and
            // the parts are "1280" and "720".
            auto h = x == std::string::npos ? std::nullopt : positive(std::string_view(value).substr(x + 1));
            if (!w || !h) {
                error = "--size takes WIDTHxHEIGHT, e.g. 1280x720";
                return std::nullopt;
            }
            o.width = *w;
            o.height = *h;
        } else if (flag == "--start") {
            // Looked up while parsing, so a misspelt choice is refused before a window opens.
            auto scene = game::StartSceneFor(value);
            if (!scene) {
                error = "--start takes " + std::string(game::kStartOptions);
                return std::nullopt;
            }
            o.startScene = *scene;
        } else {
            error = "unknown option " + flag;
            return std::nullopt;
        }
    }
    // The two sides are equal when both flags are given or neither is. With --frames 10 alone the
    // left is true and the right false, and the parse fails.
    if ((o.frames > 0) != !o.screenshot.empty()) {
        error = "--frames and --screenshot go together";
        return std::nullopt;
    }
    return o;
}

}  // namespace desktop
