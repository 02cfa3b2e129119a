#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {

// A host call that could not be made: the host offers no such method, or its
// bridge failed. It reaches the caller of the host call.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The application around the game: the page's script, a phone's host
// activity, the development host, the scripted host. It receives named
// methods with one string argument and answers later through inbound
// messages (HostBinding::receive).
class HostBackend {
public:
    virtual ~HostBackend() = default;
    // False when the host offers no method of that name. A bridge failure
    // throws HostError.
    virtual bool call(const std::string& method, const std::string& argument) = 0;
};

// The bridge to the host, one per engine: a fresh engine (a test, a run)
// starts with a scripted host that records calls and answers nothing, until
// the platform or the test installs another backend.
class HostBinding final : public EngineService {
public:
    HostBinding();
    ~HostBinding() override;

    static HostBinding& current() { return Engine::current().service<HostBinding>(); }

    // Throws HostError when the host cannot take the call.
    void call(std::string_view method, std::string_view argument);

    // A message from the host to the object of the game with that name,
    // dispatched at the start of the next frame, in arrival order.
    static void receive(std::string object, std::string method, std::string payload);

    template <class B, class... Args>
    B& install(Args&&... args) {
        auto owned = std::make_unique<B>(std::forward<Args>(args)...);
        B& ref = *owned;
        backend_ = std::move(owned);
        return ref;
    }
    HostBackend& backend() { return *backend_; }

private:
    std::unique_ptr<HostBackend> backend_;
};

}  // namespace engine
