#pragma once
#include <filesystem>

namespace sim {

// Appends every whole-file write of the game (store, save file) to a log:
//   begin NAME SIZE\n<SIZE bytes>\n    before the write starts
//   end NAME ok|failed\n               once the new file is in place, or not
// Each record is one write(2) to a file opened for appending, so a process
// killed at any point leaves every record it finished whole: the log shows
// what was saved last and which write, if any, was cut short.
class WriteLog {
public:
    explicit WriteLog(const std::filesystem::path& file);
    ~WriteLog();
    WriteLog(const WriteLog&) = delete;
    WriteLog& operator=(const WriteLog&) = delete;

private:
    void append(const std::string& record) const;
    int fd_ = -1;
};

}  // namespace sim
