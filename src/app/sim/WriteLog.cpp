/*
 * Hooks into the engine's file writes and records each one before it starts and after it ends,
 * through a plain file descriptor. A negative descriptor means the log could not be opened:
 * nothing is hooked and append does nothing.
 */
#include "WriteLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace sim {

WriteLog::WriteLog(const std::filesystem::path& file)
    : fd_(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {
    if (fd_ < 0) {
        engine::Log::error("cannot open the write log " + file.string());
        return;
    }
    engine::watchWrites({
        .starting =
            [this](const std::filesystem::path& path, std::string_view contents) {
                // SIZE counts the contents alone, without the line break added after them, so a
                // reader can skip contents that hold line breaks themselves.
                append("begin " + path.filename().string() + " " + std::to_string(contents.size()) + "\n" +
                       std::string(contents) + "\n");
            },
        .finished =
            [this](const std::filesystem::path& path, bool written) {
                append("end " + path.filename().string() + (written ? " ok\n" : " failed\n"));
            },
    });
}

WriteLog::~WriteLog() {
    // The callbacks hold this, so they are taken out before the descriptor is closed and the
    // object is gone.
    engine::watchWrites({});
    if (fd_ >= 0) ::close(fd_);
}

void WriteLog::append(const std::string& record) const {
    if (fd_ < 0) return;
    std::string_view left = record;
    while (!left.empty()) {
        const ssize_t n = ::write(fd_, left.data(), left.size());
        // A signal can interrupt the call before anything is written, so it is tried again. A
        // partial write goes on with the rest, and other failures give up on the record.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        left.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace sim
