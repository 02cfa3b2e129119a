#pragma once
#include "engine/platform/HostBinding.h"

namespace engine {

// The page's host object (Module.host, web/host.js or a channel's own): each
// host method is a function of that name taking the one string argument.
// The page answers with Module.sendMessage(object, method, payload).
class WebHost final : public HostBackend {
public:
    // False when the page's host has no such function; a function that
    // throws is a bridge failure (HostError).
    bool call(const std::string& method, const std::string& argument) override;
};

}  // namespace engine
