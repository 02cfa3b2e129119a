/*
 * Runs the simulator as a child process and kills it at a chosen moment. The parent polls in a
 * loop, checking whether the child has ended and, until a deadline is set, how many writes its log
 * shows as begun. The log file is the only channel by which the child's progress reaches the
 * parent.
 */
#include "SimRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

namespace killtest {
namespace {

using Clock = std::chrono::steady_clock;

// The named strings own the characters that args points to, so they must live until the child has
// called execv.
pid_t start(const SimRun& run) {
    const std::string sim = run.sim.string(), data = run.data.string(), log = run.writeLog.string(),
                      script = run.script.string(), output = run.output.string();
    std::vector<const char*> args = {sim.c_str(),     "--data",      data.c_str(), "--now",
                                     run.now.c_str(), "--write-log", log.c_str()};
    if (run.menus) args.insert(args.end(), {"--start", "menu"});
    args.insert(args.end(), {script.c_str(), nullptr});
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execv(sim.c_str(), const_cast<char* const*>(args.data()));
        // Reached only if execv fails. _Exit leaves without running the exit handlers or flushing
        // the buffers inherited from the parent.
        std::_Exit(127);
    }
    return pid;
}

// Counts the write log's "begin" records as they arrive.
class BeginCounter {
public:
    explicit BeginCounter(const std::filesystem::path& log) : path_(log) {}
    ~BeginCounter() {
        if (fd_ >= 0) ::close(fd_);
    }
    int count() {
        // The log may not exist yet, so opening is tried again on each call and the count is 0
        // until it succeeds.
        if (fd_ < 0) fd_ = ::open(path_.c_str(), O_RDONLY);
        if (fd_ < 0) return 0;
        char buffer[4096];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t i = 0; i < n; ++i) {
                // line_ outlives the call, so a record that arrives in two reads is still counted
                // once, when its newline comes.
                line_ += buffer[i];
                if (buffer[i] != '\n') continue;
                if (line_.starts_with("begin ")) ++count_;
                line_.clear();
            }
            if (line_.size() > 16) line_.resize(16);  // only a line's start tells
        }
        return count_;
    }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    int count_ = 0;
    std::string line_;
};

}  // namespace

RunResult runAndKill(const SimRun& run, const KillPoint& kill) {
    // Records left by an earlier run would otherwise be counted as this run's writes.
    std::filesystem::remove(run.writeLog);
    const Clock::time_point started = Clock::now();
    const pid_t pid = start(run);
    BeginCounter begun(run.writeLog);
    std::optional<Clock::time_point> deadline;
    if (kill.afterWrite == 0) deadline = started + kill.delay;
    RunResult result;
    while (::waitpid(pid, &result.status, WNOHANG) == 0) {
        // With afterWrite 3 and a delay of 1500 µs, the deadline falls 1.5 ms after the third
        // "begin" is seen. If that write never comes, the child runs to its end and killed stays
        // false.
        if (!deadline && begun.count() >= kill.afterWrite) deadline = Clock::now() + kill.delay;
        if (deadline && Clock::now() >= *deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &result.status, 0);
            result.killed = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    result.lasted = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
    // Counted once the child has gone, which takes in the records written since the last poll.
    result.writesBegun = begun.count();
    return result;
}

}  // namespace killtest
