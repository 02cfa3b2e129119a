/*
 * Builds a wait condition whose lambda co-owns the request it polls.
 */
#include "engine/audio/AudioClipRequest.h"

namespace engine {

WaitUntil AudioClipRequest::wait() const {
    return WaitUntil{[self = shared_from_this()] { return self->isDone(); }};
}

}  // namespace engine
