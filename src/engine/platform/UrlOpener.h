#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// How this front end shows a web page: the page's window.open in the
// browser, xdg-open on the desktop.
class UrlOpenerBackend {
public:
    virtual ~UrlOpenerBackend() = default;
    virtual void open(const std::string& url) = 0;
};

// Opens web addresses (a store's rating page) outside the game. Only http
// and https addresses without spaces or control characters go to the
// backend; anything else, an empty address too, is refused and logged.
// Without a backend (headless runs, tests, truck-sim) an address is only
// recorded and logged. One per engine, a service made on first use.
class UrlOpener final : public EngineService {
public:
    static constexpr std::size_t kMaxLength = 2048;

    // False when refused.
    static bool open(const std::string& url);

    void useBackend(std::unique_ptr<UrlOpenerBackend> backend) { backend_ = std::move(backend); }
    // What went to the backend, or would have.
    const std::vector<std::string>& opened() const { return opened_; }

private:
    bool openHere(const std::string& url);

    std::unique_ptr<UrlOpenerBackend> backend_;
    std::vector<std::string> opened_;
};

}  // namespace engine
