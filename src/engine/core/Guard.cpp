/*
 * Rethrows the captured exception to get at its text, so error must not be null; anything not
 * derived from std::exception is logged as "unknown error", and a null component drops the prefix.
 */
#include "engine/core/Guard.h"

#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

void reportFailure(const Component* where, std::string_view step, std::exception_ptr error) {
    std::string what = "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string prefix = where ? where->name() + " (" + where->typeName() + "): " : std::string();
    Log::error(prefix + std::string(step) + " failed: " + what);
}

}  // namespace engine
