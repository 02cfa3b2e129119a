#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace killtest {

// What one file's writes in a truck-sim write log came to.
struct FileWrites {
    std::optional<std::string> saved;  // the contents of the last write that completed
    std::optional<std::string> cut;    // a write begun and never finished: the kill came during it
    int completed = 0;
};

// The write log of a run, by file name. A record cut short by the kill is
// left out: its write had not started.
std::map<std::string, FileWrites, std::less<>> readWriteLog(std::string_view log);

}  // namespace killtest
