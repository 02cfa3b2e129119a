/*
 * Replaces a file's whole contents by writing a temporary file beside it, flushing that and
 * renaming it over the target; it also reads files back whole. writeFileAtomically() wraps the
 * work in calls to one process-wide watcher, told before and after. A failed write is logged and
 * returns false, while a failed read gives nullopt.
 */
#include "engine/prefs/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

WriteWatcher& watcher() {
    static WriteWatcher w;
    return w;
}

bool writeAndReplace(const std::filesystem::path& path, std::string_view contents) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path tmp = path.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::error("cannot write " + tmp.string() + ": " + std::strerror(errno));
        return false;
    }
    const char* p = contents.data();
    std::size_t left = contents.size();
    bool ok = true;
    // write() may take fewer bytes than asked: if it takes 6 of 10, p moves on by 6 and left
    // becomes 4. An interrupted call is repeated.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // close() stands first in the expression so that the descriptor is released even after a
    // failed write.
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::error("cannot write " + path.string() + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder's entry.
    if (int dir = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    // Comes after the rename, so the platform stores the file under its final name.
    platform::persistFiles();
    return true;
}

}  // namespace

void watchWrites(WriteWatcher w) { watcher() = std::move(w); }

bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    const WriteWatcher& w = watcher();
    if (w.starting) w.starting(path, contents);
    const bool written = writeAndReplace(path, contents);
    if (w.finished) w.finished(path, written);
    return written;
}

// With the descriptor calls the rest of the file uses: C++ streams would
// bring their locale machinery into the web program for this one read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string out;
    char chunk[16384];
    ssize_t n = 0;
    // An interrupted read is tried again. A result of 0 marks the end of the file, so an empty
    // file gives an empty string, not nullopt.
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0) out.append(chunk, static_cast<std::size_t>(n));
    ::close(fd);
    if (n < 0) return std::nullopt;
    return out;
}

void keepAsideCorrupt(const std::filesystem::path& path) {
    std::error_code ec;
    // An earlier ".corrupt" file of the same name is replaced.
    std::filesystem::rename(path, path.string() + ".corrupt", ec);
    if (ec) Log::error("cannot move " + path.string() + " aside: " + ec.message());
}

}  // namespace engine
