/*
 * Reads a run's write log front to back into one FileWrites per file name. A begin header carries
 * the size of the contents that follow it; they wait in a map until an end line for that name
 * settles them. Whatever still waits when reading stops was interrupted.
 */
#include "WriteLogRecords.h"

#include <charconv>

namespace killtest {
namespace {

// Takes the next line (without its break); nothing when the text ends first.
std::optional<std::string_view> takeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    // A header without its line break is never parsed, so a size cut from 120 to 12 cannot be
    // taken for a whole one.
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

}  // namespace

std::map<std::string, FileWrites, std::less<>> readWriteLog(std::string_view log) {
    std::map<std::string, FileWrites, std::less<>> files;
    std::map<std::string, std::string, std::less<>> begun;
    while (auto line = takeLine(log)) {
        if (line->starts_with("begin ")) {
            const std::string_view rest = line->substr(6);
            // The last space splits name from size, so names may hold spaces: "a b 5" is file "a
            // b", 5 bytes.
            const std::size_t space = rest.rfind(' ');
            std::size_t size = 0;
            if (space == std::string_view::npos ||
                std::from_chars(rest.data() + space + 1, rest.data() + rest.size(), size).ec != std::errc{} ||
                log.size() < size + 1)
                break;
            // Contents are taken by size, not by line, so breaks inside them do no harm; the extra
            // byte skipped is the closing break.
            begun[std::string(rest.substr(0, space))] = std::string(log.substr(0, size));
            log.remove_prefix(size + 1);
        } else if (line->starts_with("end ")) {
            const std::string_view rest = line->substr(4);
            const std::size_t space = rest.rfind(' ');
            if (space == std::string_view::npos) break;
            const std::string name(rest.substr(0, space));
            auto it = begun.find(name);
            if (it == begun.end()) continue;
            if (rest.substr(space + 1) == "ok") {
                files[name].saved = std::move(it->second);
                ++files[name].completed;
            }
            // A write that ended without "ok" counts neither as saved nor as cut.
            begun.erase(it);
        } else {
            break;
        }
    }
    for (auto& [name, contents] : begun) files[name].cut = std::move(contents);
    return files;
}

}  // namespace killtest
