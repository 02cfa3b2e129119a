#include "engine/platform/UrlOpener.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace engine {

namespace {

// The address goes to another program as one argument; a space or a control
// character has no place in a well-formed one.
bool plainAddress(const std::string& url) {
    return std::none_of(url.begin(), url.end(), [](char ch) {
        const auto u = static_cast<unsigned char>(ch);
        return u <= 0x20 || u == 0x7f;
    });
}

// "http://" or "https://" and then a host.
bool namesHost(const std::string& url) {
    const std::size_t host = url.find("://") + 3;
    return host < url.size() && url[host] != '/';
}

std::string quoted(const std::string& url) {
    constexpr std::size_t kShown = 160;
    return "\"" + (url.size() <= kShown ? url : url.substr(0, kShown) + "...") + "\"";
}

}  // namespace

bool UrlOpener::open(const std::string& url) { return Engine::current().service<UrlOpener>().openHere(url); }

bool UrlOpener::openHere(const std::string& url) {
    if (url.empty()) {
        Log::warning("UrlOpener: no address to open");
        return false;
    }
    if (!isWebAddress(url) || !namesHost(url) || !plainAddress(url) || url.size() > kMaxLength) {
        Log::error("UrlOpener: only plain http and https addresses are opened, refused " + quoted(url));
        return false;
    }
    opened_.push_back(url);
    if (!backend_) {
        Log::info("UrlOpener: would open " + quoted(url));
        return true;
    }
    Log::info("UrlOpener: opening " + quoted(url));
    backend_->open(url);
    return true;
}

}  // namespace engine
