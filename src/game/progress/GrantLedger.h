#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One change of a stored reward or balance.
struct Grant {
    std::int64_t frame = 0;
    std::string time;    // the clock's "YYYY-MM-DD HH:MM:SS"
    std::string what;    // "coins", "brawns", "levels" or the store key
    std::string before;  // "none" when the key was not stored
    std::string after;
    std::string cause;   // innermost first: "feature via host answer"; "unattributed" when none was given
};

// Every change of coins, stamina, unlocks and other stored rewards, with what
// caused it, so a run can be checked against the host's answers afterwards.
// In memory only and bounded: the oldest entries go first.
class GrantLedger {
public:
    static constexpr std::size_t kCapacity = 10000;

    static GrantLedger& Instance();

    // Records a change; nothing when before equals after.
    void record(std::string_view what, std::string before, std::string after);
    const std::deque<Grant>& entries() const { return entries_; }
    // Entries recorded since the engine started, including those dropped,
    // so a reader can tell which of entries() are new to it.
    std::uint64_t recorded() const { return recorded_; }
    // The cause of a grant the host paid for with a watched rewarded video.
    static std::string videoCause(std::string_view parameter);
    // The causes in force, innermost first, joined by " via ".
    std::string currentCause() const;

    // Names the cause of the grants made while it lives; nested causes give
    // the detail ("LuckyBag" inside "video LuckyBag watched").
    class Cause {
    public:
        explicit Cause(std::string text);
        ~Cause();
        Cause(const Cause&) = delete;
        Cause& operator=(const Cause&) = delete;
    };

private:
    std::deque<Grant> entries_;
    std::uint64_t recorded_ = 0;
    std::vector<std::string> causes_;
};

// A stored reward written through the ledger: the key-value store's setInt /
// setString with the change recorded. Saving stays the caller's.
void grantInt(std::string_view key, std::int32_t value);
void grantString(std::string_view key, std::string_view value);

}  // namespace game
