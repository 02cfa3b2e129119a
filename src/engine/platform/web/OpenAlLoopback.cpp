// The browser's OpenAL plays through Web Audio only; it cannot mix into memory.
#include "engine/audio/OpenAlBackend.h"

namespace engine {

std::unique_ptr<OpenAlBackend> OpenAlBackend::openLoopback(int) { return nullptr; }

}  // namespace engine
