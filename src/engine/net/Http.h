#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransport.h"

namespace engine {

// Downloads for the game (pictures of native ads). Only http and https
// addresses are fetched; anything else fails and is logged. At most
// kMaxRunning transfers run at once, the rest wait in order. Results are
// handed over in the frame's Network phase, never in the frame that asked.
class Http final : public EngineService {
public:
    static constexpr std::size_t kMaxRunning = 4;

    Http();
    ~Http() override;

    static std::shared_ptr<HttpRequest> get(std::string url);

    // Tests: a scripted transport, shorter limits.
    void setTransport(std::unique_ptr<HttpTransport> transport);
    void setLimits(const HttpLimits& limits) { limits_ = limits; }
    const HttpLimits& limits() const { return limits_; }
    std::size_t running() const { return running_.size(); }
    std::size_t waiting() const { return waiting_.size(); }

    void onPhase() override;

private:
    struct Transfer {
        std::uint64_t id;
        std::weak_ptr<HttpRequest> request;
    };
    std::shared_ptr<HttpRequest> enqueue(std::string url);
    void dropReleased();
    void startWaiting();

    std::unique_ptr<HttpTransport> transport_;
    HttpLimits limits_;
    std::uint64_t nextId_ = 1;
    std::vector<Transfer> running_;
    std::deque<std::weak_ptr<HttpRequest>> waiting_;
    std::vector<std::pair<std::shared_ptr<HttpRequest>, HttpResult>> refused_;
};

// Whether a download may go to this address: http:// or https:// (any case).
bool isWebAddress(const std::string& url);

}  // namespace engine
