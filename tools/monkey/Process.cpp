/*
 * Measures the live heap and prints a prepared text when the process dies. setDyingWords stores
 * the text ahead of time, and the hooks set by printOnDeath write out whatever it last held.
 */
#include "Process.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
// From the sanitizer runtime; g++ ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace monkey {
namespace {

// A fixed buffer, because allocating inside a signal handler could deadlock or crash again.
char dyingWords[512];

void sayDyingWords() {
    // write is async-signal-safe, unlike stdio.
    const ssize_t written = ::write(2, dyingWords, std::strlen(dyingWords));
    (void)written;
}

#if !defined(__SANITIZE_ADDRESS__)
void onFatalSignal(int signal) {
    sayDyingWords();
    // With the default action back, raising the signal again ends the process with its true cause.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

}  // namespace

std::size_t liveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks are mapped apart from the arena and counted apart.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

void setDyingWords(std::string_view text) {
    // Two bytes stay free for the newline and the terminator, so longer text is cut to 510 bytes.
    const std::size_t n = std::min(text.size(), sizeof dyingWords - 2);
    std::memcpy(dyingWords, text.data(), n);
    dyingWords[n] = '\n';
    dyingWords[n + 1] = '\0';
}

void printOnDeath() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(sayDyingWords);
#else
    for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(s, onFatalSignal);
#endif
}

}  // namespace monkey
