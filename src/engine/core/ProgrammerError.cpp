#include "engine/core/ProgrammerError.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void programmerError(std::string_view what) {
#ifdef NDEBUG
    throw ProgrammerError(std::string(what));
#else
    Log::error(what);
    // Also on stderr when the console sink is off (tests): the run ends here.
    std::fprintf(stderr, "programmer error: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
#endif
}

}  // namespace engine
