/*
 * Builds a wait condition that reads done_ through this, so the request must outlive it.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

WaitUntil HttpRequest::wait() const {
    return WaitUntil{[this] { return done_; }};
}

}  // namespace engine
