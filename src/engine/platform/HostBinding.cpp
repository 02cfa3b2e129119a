/*
 * Passes calls to the installed backend, a ScriptedHost at first, and queues the host's messages
 * on the engine.
 */
#include "engine/platform/HostBinding.h"

#include "engine/platform/ScriptedHost.h"

namespace engine {

HostBinding::HostBinding() : backend_(std::make_unique<ScriptedHost>()) {}
HostBinding::~HostBinding() = default;

void HostBinding::call(std::string_view method, std::string_view argument) {
    const std::string name(method);
    // Only a false answer is turned into an error here; a HostError thrown by the bridge passes
    // through.
    if (!backend_->call(name, std::string(argument))) throw HostError("the host offers no method \"" + name + "\"");
}

void HostBinding::receive(std::string object, std::string method, std::string payload) {
    Engine::current().messages().send(std::move(object), std::move(method), std::move(payload));
}

}  // namespace engine
