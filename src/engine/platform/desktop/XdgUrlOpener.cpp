/*
 * Starts xdg-open as a child process for each address and keeps its process id until its exit has
 * been collected.
 */
#include "engine/platform/desktop/XdgUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

XdgUrlOpener::~XdgUrlOpener() { collectFinished(); }

void XdgUrlOpener::open(const std::string& url) {
    collectFinished();
    // posix_spawnp takes non-const argument strings, hence the copies.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ)) {
        Log::error(std::string("UrlOpener: xdg-open could not be started: ") + std::strerror(error));
        return;
    }
    running_.push_back(pid);
}

void XdgUrlOpener::collectFinished() {
    // waitpid gives 0 while the child runs, which keeps it listed; its id once it has ended, or -1
    // on an error, drops it.
    std::erase_if(running_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
