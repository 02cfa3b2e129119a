// Downloads natively: libcurl's multi interface, driven from poll() so that
// nothing blocks the frame and results arrive on the main thread.
#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/net/HttpTransport.h"

namespace engine {

namespace {

// One download in progress. curl holds raw pointers to this object and to its error buffer, so it
// must stay at one address until released.
struct Transfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::string body;
    char error[CURL_ERROR_SIZE] = {};
};

// curl's write callback, which may run many times for one download. Any return value other than
// the number of bytes given makes curl end the transfer with an error.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // With maxBytes 1000 and 900 bytes held, a piece of 100 still fits and one of 200 is refused.
    if (t.body.size() + n > t.maxBytes) {
        t.tooLarge = true;
        return 0;  // aborts the transfer
    }
    t.body.append(data, n);
    return n;
}

HttpResult resultOf(Transfer& t, CURLcode code) {
    HttpResult r;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    // Asked first, because a transfer stopped by collect ends in a general write error that would
    // hide the real reason.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "download larger than " + std::to_string(t.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        // The buffer has the more exact text, but curl does not fill it for each error.
        r.error = t.error[0] ? t.error : curl_easy_strerror(code);
    } else if (r.status < 200 || r.status >= 300) {
        r.error = "HTTP status " + std::to_string(r.status);
    } else {
        r.ok = true;
        r.body = std::move(t.body);
    }
    return r;
}

class CurlHttpTransport final : public HttpTransport {
public:
    CurlHttpTransport() {
        static std::once_flag once;
        // Global set-up belongs to the process, so all transports share one flag.
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
    }
    ~CurlHttpTransport() override {
        for (auto& t : transfers_) release(*t);
        curl_multi_cleanup(multi_);
    }

    // Only registers the transfer; its work is done in later calls of poll().
    void start(std::uint64_t id, const std::string& url, const HttpLimits& limits) override {
        auto t = std::make_unique<Transfer>();
        t->id = id;
        t->maxBytes = limits.maxBytes;
        t->easy = curl_easy_init();
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are held to the same two protocols as the first address.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        // Limits the whole transfer, connecting included: 1.5 seconds become 1500 ms.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeoutSeconds * 1000));
        // Refuses by the size the server announces; collect catches a body that came without one.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
        // Keeps curl from using signals for its timeouts.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &collect);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        curl_multi_add_handle(multi_, e);
        // The vector holds pointers, so its growth does not move the Transfer that curl points to.
        transfers_.push_back(std::move(t));
    }

    // A cancelled transfer gives no completion, and an unknown id is ignored.
    void cancel(std::uint64_t id) override {
        auto it = std::find_if(transfers_.begin(), transfers_.end(), [id](const auto& t) { return t->id == id; });
        if (it == transfers_.end()) return;
        release(**it);
        transfers_.erase(it);
    }

    std::vector<HttpCompletion> poll() override {
        std::vector<HttpCompletion> done;
        if (transfers_.empty()) return done;
        int stillRunning = 0;
        // Does what can be done now and returns without waiting for the network.
        curl_multi_perform(multi_, &stillRunning);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // The result is taken before cancel(), which frees the Transfer and the easy handle it
            // is read from.
            done.push_back({t->id, resultOf(*t, msg->data.result)});
            cancel(t->id);
        }
        return done;
    }

private:
    // An easy handle must leave the multi handle before it is cleaned up.
    void release(Transfer& t) {
        curl_multi_remove_handle(multi_, t.easy);
        curl_easy_cleanup(t.easy);
    }

    CURLM* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace

std::unique_ptr<HttpTransport> makePlatformHttpTransport() { return std::make_unique<CurlHttpTransport>(); }

}  // namespace engine
