#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "engine/net/HttpTransport.h"

namespace engine {

// One GET on its way. Whoever drops the last reference releases it: a
// transfer nobody holds is cancelled and its result goes nowhere. From a
// waiting routine:
//   auto request = Http::get(url);
//   co_await request->wait();
//   if (request->result().ok) ...
class HttpRequest {
public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    const HttpResult& result() const { return result_; }
    WaitUntil wait() const;

private:
    friend class Http;
    std::string url_;
    bool done_ = false;
    HttpResult result_;
};

}  // namespace engine
