/*
 * Runs downloads through a small scheduler: get() passes a URL to enqueue(), which either parks it
 * in refused_ or queues it, and startWaiting() moves queued requests into running_ while slots are
 * free. onPhase() then collects finished transfers, delivers results and refills the slots. The
 * queues hold weak references, so a caller that lets go of its request cancels it; refused_ holds
 * strong ones until the next phase.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool startsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
}

// Addresses come from hosts: keep log lines short.
std::string shortened(const std::string& url) {
    constexpr std::size_t kMax = 160;
    return url.size() <= kMax ? url : url.substr(0, kMax) + "...";
}

}  // namespace

bool isWebAddress(const std::string& url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

Http::Http() : EngineService(FramePhase::Network), transport_(makePlatformHttpTransport()) {}

Http::~Http() {
    for (const auto& t : running_) transport_->cancel(t.id);
}

std::shared_ptr<HttpRequest> Http::get(std::string url) { return Engine::current().service<Http>().enqueue(std::move(url)); }

void Http::setTransport(std::unique_ptr<HttpTransport> transport) {
    for (const auto& t : running_) transport_->cancel(t.id);
    running_.clear();
    transport_ = std::move(transport);
    startWaiting();
}

std::shared_ptr<HttpRequest> Http::enqueue(std::string url) {
    auto request = std::make_shared<HttpRequest>(std::move(url));
    if (!isWebAddress(request->url())) {
        Log::error("Http: only http and https addresses are fetched, refused " + shortened(request->url()));
        refused_.emplace_back(request, HttpResult{.error = "unsupported address"});
        return request;
    }
    waiting_.push_back(request);
    startWaiting();
    return request;
}

void Http::onPhase() {
    for (auto& done : transport_->poll()) {
        auto it = std::find_if(running_.begin(), running_.end(), [&](const Transfer& t) { return t.id == done.id; });
        // A completion whose id is no longer in running_ has no request to go to.
        if (it == running_.end()) continue;
        if (auto request = it->request.lock()) {
            request->result_ = std::move(done.result);
            request->done_ = true;
        }
        running_.erase(it);
    }
    for (auto& [request, result] : refused_) {
        request->result_ = std::move(result);
        request->done_ = true;
    }
    refused_.clear();
    // Released transfers go before the refill so their slots count at once: with four running, one
    // finished and one released, two waiting requests start in this same phase.
    dropReleased();
    startWaiting();
}

void Http::dropReleased() {
    std::erase_if(running_, [this](const Transfer& t) {
        if (!t.request.expired()) return false;
        transport_->cancel(t.id);
        return true;
    });
    std::erase_if(waiting_, [](const std::weak_ptr<HttpRequest>& r) { return r.expired(); });
}

void Http::startWaiting() {
    while (running_.size() < kMaxRunning && !waiting_.empty()) {
        auto request = waiting_.front().lock();
        waiting_.pop_front();
        // A request released while it queued uses up neither an id nor a slot.
        if (!request) continue;
        const std::uint64_t id = nextId_++;
        running_.push_back({id, request});
        transport_->start(id, request->url(), limits_);
    }
}

}  // namespace engine
