// Downloads in the browser: emscripten_fetch into memory. Its callbacks run
// from the browser's event loop between frames; what they report waits here
// until the frame's poll().
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/net/HttpTransport.h"

namespace engine {

namespace {

// Each Transfer runs from start() to a callback, which queues its result through finish(), and on
// to poll(), which closes the fetch and hands the result over. The unique_ptrs keep a Transfer at
// one address while the vector grows, since the browser's fetch holds a raw pointer to it.
class FetchHttpTransport final : public HttpTransport {
public:
    ~FetchHttpTransport() override {
        for (auto& t : transfers_) close(*t);
    }

    void start(std::uint64_t id, const std::string& url, const HttpLimits& limits) override {
        auto t = std::make_unique<Transfer>();
        t->owner = this;
        t->id = id;
        t->maxBytes = limits.maxBytes;
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = static_cast<unsigned long>(limits.timeoutSeconds * 1000);
        attr.userData = t.get();
        attr.onsuccess = &onSuccess;
        attr.onerror = &onError;
        attr.onprogress = &onProgress;
        // The move below empties t, so raw reaches the transfer afterwards. The vector owns it
        // before the fetch begins, so a callback finds it alive.
        Transfer* raw = t.get();
        transfers_.push_back(std::move(t));
        raw->fetch = emscripten_fetch(&attr, url.c_str());
    }

    void cancel(std::uint64_t id) override {
        auto it = find(id);
        if (it == transfers_.end()) return;
        close(**it);
        transfers_.erase(it);
    }

    std::vector<HttpCompletion> poll() override {
        // A download past the cap is stopped here, outside the fetch's own
        // callbacks, where closing it is safe.
        for (auto& t : transfers_)
            if (t->tooLarge && !t->finished) finish(*t, HttpResult{.error = tooLargeText(*t)});
        // Transfers ended by a callback or by the cap above leave here. The fetch and its body
        // buffer are released only after finish() has taken the result.
        std::erase_if(transfers_, [this](const auto& t) {
            if (!t->finished) return false;
            close(*t);
            return true;
        });
        return std::exchange(done_, {});
    }

private:
    struct Transfer {
        FetchHttpTransport* owner = nullptr;
        std::uint64_t id = 0;
        std::size_t maxBytes = 0;
        emscripten_fetch_t* fetch = nullptr;
        // tooLarge asks poll() to stop the download, finished means a result is queued, and
        // closing silences the callbacks.
        bool tooLarge = false, finished = false, closing = false;
    };

    std::vector<std::unique_ptr<Transfer>>::iterator find(std::uint64_t id) {
        return std::find_if(transfers_.begin(), transfers_.end(), [id](const auto& t) { return t->id == id; });
    }

    static std::string tooLargeText(const Transfer& t) {
        return "download larger than " + std::to_string(t.maxBytes) + " bytes";
    }

    void finish(Transfer& t, HttpResult result) {
        t.finished = true;
        done_.push_back({t.id, std::move(result)});
    }

    void close(Transfer& t) {
        // Set before the call below, because closing an unfinished fetch runs its error callback,
        // which transferOf() then turns away.
        t.closing = true;
        if (t.fetch) emscripten_fetch_close(t.fetch);
        t.fetch = nullptr;
    }

    // Gives null once a result is queued or the fetch is being closed, so a transfer reports at
    // most one result.
    static Transfer* transferOf(emscripten_fetch_t* fetch) {
        auto* t = static_cast<Transfer*>(fetch->userData);
        return t && !t->closing && !t->finished ? t : nullptr;
    }

    static void onSuccess(emscripten_fetch_t* fetch) {
        Transfer* t = transferOf(fetch);
        if (!t) return;
        HttpResult r;
        r.status = fetch->status;
        // A body exactly at the cap passes: with maxBytes 1000, 1000 bytes are accepted and 1001
        // are an error.
        if (fetch->numBytes > t->maxBytes) r.error = tooLargeText(*t);
        else if (fetch->status < 200 || fetch->status >= 300) r.error = "HTTP status " + std::to_string(fetch->status);
        else {
            r.ok = true;
            r.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
        }
        t->owner->finish(*t, std::move(r));
    }

    static void onError(emscripten_fetch_t* fetch) {
        Transfer* t = transferOf(fetch);
        if (!t) return;
        HttpResult r;
        r.status = fetch->status;
        // Status 0 means no HTTP answer arrived; a 404 gives its number followed by the status
        // text.
        r.error = fetch->status ? "HTTP status " + std::to_string(fetch->status) + " " + fetch->statusText
                                : std::string("network error or timeout");
        t->owner->finish(*t, std::move(r));
    }

    static void onProgress(emscripten_fetch_t* fetch) {
        Transfer* t = transferOf(fetch);
        if (!t) return;
        // totalBytes is 0 when the length is unknown, so the bytes received so far are tested as
        // well. Only the flag is set here; poll() does the closing.
        if (fetch->totalBytes > t->maxBytes || fetch->dataOffset + fetch->numBytes > t->maxBytes) t->tooLarge = true;
    }

    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<HttpCompletion> done_;
};

}  // namespace

std::unique_ptr<HttpTransport> makePlatformHttpTransport() { return std::make_unique<FetchHttpTransport>(); }

}  // namespace engine
