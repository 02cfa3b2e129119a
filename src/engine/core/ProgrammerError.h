#pragma once
#include <stdexcept>
#include <string_view>

namespace engine {

// A mistake in the program, not in its input: a dead handle dereferenced, a
// component used without an object, the engine asked for while none runs.
class ProgrammerError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Debug builds stop here with the message, so the mistake is seen where it
// happens. Release builds throw ProgrammerError: the nearest callback
// boundary logs it and the frame goes on.
[[noreturn]] void programmerError(std::string_view what);

}  // namespace engine
