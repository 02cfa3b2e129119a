// Downloads in the browser: the page's fetch(), its body read as it comes so
// that a download past its cap is stopped there. What the browser answers
// waits here until the frame's poll(). (Emscripten's fetch library, used
// before, opened an IndexedDB database of its own at every start and held
// the program's start until it was open.)
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace engine {
namespace {

// How a fetch ended, as the page reports it (fetchStart's numbers).
enum Ending { kBody = 0, kStatus = 1, kTooLarge = 2, kNetwork = 3, kTimedOut = 4, kNoMemory = 5 };

// One fetch per key. Answers come through truck_http_body (a buffer for the
// body, of its size) and truck_http_done; a cancelled key gets none.
EM_JS(void, fetchStart, (double key, const char* address, double maxBytes, double timeoutMs), {
    var fetches = Module['truckFetches'] = Module['truckFetches'] || {};
    var url = UTF8ToString(address);
    var controller = typeof AbortController === 'function' ? new AbortController() : null;
    var entry = fetches[key] = {controller: controller, timedOut: false};
    var finish = function(status, ending, chunks, size) {
        clearTimeout(entry.timer);
        if (fetches[key] !== entry) return;  // cancelled
        delete fetches[key];
        if (ending === 0) {
            var at = Module['_truck_http_body'](key, size);
            if (!at) {
                ending = 5;
            } else {
                chunks.forEach(function(chunk) {
                    HEAPU8.set(chunk, at);
                    at += chunk.length;
                });
            }
        }
        Module['_truck_http_done'](key, status, ending);
    };
    var stop = function() {
        if (controller) controller.abort();
    };
    if (typeof fetch !== 'function') {
        setTimeout(function() { finish(0, 3); }, 0);
        return;
    }
    entry.timer = setTimeout(function() {
        entry.timedOut = true;
        stop();
    }, timeoutMs);
    fetch(url, {signal: controller ? controller.signal : undefined})
        .then(function(response) {
            var status = response.status;
            if (!response.ok) return finish(status, 1);
            if (Number(response.headers.get('content-length')) > maxBytes) {
                stop();
                return finish(status, 2);
            }
            if (!response.body || !response.body.getReader) {
                return response.arrayBuffer().then(function(buffer) {
                    var bytes = new Uint8Array(buffer);
                    finish(status, bytes.length > maxBytes ? 2 : 0, [bytes], bytes.length);
                });
            }
            var reader = response.body.getReader(), chunks = [], size = 0;
            var read = function() {
                return reader.read().then(function(part) {
                    if (part.done) return finish(status, 0, chunks, size);
                    size += part.value.length;
                    if (size > maxBytes) {
                        stop();
                        return finish(status, 2);
                    }
                    chunks.push(part.value);
                    return read();
                });
            };
            return read();
        })
        .catch(function() { finish(0, entry.timedOut ? 4 : 3); });
});

EM_JS(void, fetchCancel, (double key), {
    var fetches = Module['truckFetches'] || {};
    var entry = fetches[key];
    if (!entry) return;
    delete fetches[key];
    clearTimeout(entry.timer);
    if (entry.controller) entry.controller.abort();
});

class FetchHttpTransport;

struct Transfer {
    FetchHttpTransport* owner = nullptr;
    std::uint64_t id = 0;
    HttpLimits limits;
    std::string body;
};

// By key: every transport's fetches, so that the page's answers find theirs.
std::unordered_map<std::uint64_t, Transfer> transfers;
std::uint64_t nextKey = 1;

std::string limitText(const HttpLimits& limits) {
    return "download larger than " + std::to_string(limits.maxBytes) + " bytes";
}

class FetchHttpTransport final : public HttpTransport {
public:
    ~FetchHttpTransport() override {
        std::erase_if(transfers, [this](const auto& entry) {
            if (entry.second.owner != this) return false;
            fetchCancel(static_cast<double>(entry.first));
            return true;
        });
    }

    void start(std::uint64_t id, const std::string& url, const HttpLimits& limits) override {
        const std::uint64_t key = nextKey++;
        transfers[key] = Transfer{this, id, limits, {}};
        fetchStart(static_cast<double>(key), url.c_str(), static_cast<double>(limits.maxBytes),
                   limits.timeoutSeconds * 1000);
    }

    void cancel(std::uint64_t id) override {
        const auto it = std::find_if(transfers.begin(), transfers.end(), [&](const auto& entry) {
            return entry.second.owner == this && entry.second.id == id;
        });
        if (it == transfers.end()) return;
        fetchCancel(static_cast<double>(it->first));
        transfers.erase(it);
    }

    std::vector<HttpCompletion> poll() override { return std::exchange(done_, {}); }

    void finish(Transfer& t, long status, Ending ending) {
        HttpResult r;
        r.status = status;
        switch (ending) {
            case kBody:
                r.ok = true;
                r.body = std::move(t.body);
                break;
            case kStatus: r.error = "HTTP status " + std::to_string(status); break;
            case kTooLarge: r.error = limitText(t.limits); break;
            case kTimedOut:
                r.error = "no answer within " + std::to_string(static_cast<int>(t.limits.timeoutSeconds * 1000)) + " ms";
                break;
            case kNetwork: r.error = "network error"; break;
            case kNoMemory: r.error = "no memory for a download of that size"; break;
        }
        done_.push_back({t.id, std::move(r)});
    }

private:
    std::vector<HttpCompletion> done_;
};

}  // namespace

std::unique_ptr<HttpTransport> makePlatformHttpTransport() { return std::make_unique<FetchHttpTransport>(); }

}  // namespace engine

// The page's answers (fetchStart above).
extern "C" {

// Where the body of size bytes goes; null when the memory cannot hold it
// (the download then fails) or the fetch is no longer wanted.
EMSCRIPTEN_KEEPALIVE char* truck_http_body(double key, int size) {
    const auto it = engine::transfers.find(static_cast<std::uint64_t>(key));
    if (it == engine::transfers.end() || size < 0) return nullptr;
    try {
        it->second.body.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return it->second.body.data();
}

EMSCRIPTEN_KEEPALIVE void truck_http_done(double key, int status, int ending) {
    const auto it = engine::transfers.find(static_cast<std::uint64_t>(key));
    if (it == engine::transfers.end()) return;
    engine::Transfer t = std::move(it->second);
    engine::transfers.erase(it);
    t.owner->finish(t, status, static_cast<engine::Ending>(ending));
}

}  // extern "C"
