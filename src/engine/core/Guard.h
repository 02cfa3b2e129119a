#pragma once
#include <exception>
#include <string_view>

namespace engine {

class Component;

// Logs a failure at a callback boundary: "<object> (<Type>): <step> failed: <what>".
void reportFailure(const Component* where, std::string_view step, std::exception_ptr error);

// Runs f and catches anything it throws, so one faulty callback never stops
// the frame.
template <class F>
void runGuarded(const Component* where, std::string_view step, F&& f) noexcept {
    try {
        f();
    } catch (...) {
        reportFailure(where, step, std::current_exception());
    }
}

}  // namespace engine
