#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What one download may cost. Tests shorten the timeout.
struct HttpLimits {
    std::size_t maxBytes = 4u << 20;
    double timeoutSeconds = 10;
};

// How a GET ended: ok with the body, or the reason it failed.
struct HttpResult {
    bool ok = false;
    long status = 0;
    std::string error;
    std::string body;
};

struct HttpCompletion {
    std::uint64_t id = 0;
    HttpResult result;
};

// The platform's way to download (libcurl natively, the browser's fetch on
// the web). Nothing blocks: start() begins a GET of an http or https
// address, poll() hands over what has finished since, on the calling thread.
// Only http and https may be followed by a redirect.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual void start(std::uint64_t id, const std::string& url, const HttpLimits& limits) = 0;
    // A cancelled transfer is dropped and never completes.
    virtual void cancel(std::uint64_t id) = 0;
    virtual std::vector<HttpCompletion> poll() = 0;
};

// The backend this program was built with.
std::unique_ptr<HttpTransport> makePlatformHttpTransport();

}  // namespace engine
