#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "VideoAnswers.h"
#include "game/progress/GrantLedger.h"

namespace monkey {

// "what before -> after by cause".
std::string describe(const game::Grant& g);

// Checks the grant ledger against what the host said, frame by frame. The
// receiver keeps one rewarded video waiting: a request replaces the one
// before, the first answer takes it, and a watched answer pays it, also
// after its panel or scene is gone. So in every frame:
//  - every grant has a cause;
//  - a grant paid by a video ("video TAG watched") comes in a frame where a
//    watched answer took a waiting request with that tag (no answer paid
//    twice, no unasked answer paid);
//  - a watched answer that took a request pays it, unless its feature can
//    rightly have nothing to grant at that moment (kMayPayNothing).
class LedgerCheck {
public:
    void requested(int request, std::string tag) { waiting_ = Waiting{request, std::move(tag)}; }
    // Before a frame: these answers reach the receiver in it, in this order.
    void answersArrive(const std::vector<Answer>& answers);
    // After the frame: what is wrong with the entries recorded in it, if anything.
    std::optional<std::string> afterFrame(const game::GrantLedger& ledger);
    // A new game: nothing waits and its ledger starts empty.
    void restarted();

    // Sees every entry as it is checked (the trace prints them).
    std::function<void(const game::Grant&)> onGrant;

    std::uint64_t grantsChecked() const { return grantsChecked_; }
    std::uint64_t videosPaid() const { return videosPaid_; }

private:
    struct Waiting {
        int request = 0;
        std::string tag;
    };
    std::optional<Waiting> waiting_;
    std::optional<Waiting> paidNow_;  // the request a watched answer took in this frame
    std::uint64_t seen_ = 0;          // ledger entries looked at in this game
    std::uint64_t grantsChecked_ = 0;
    std::uint64_t videosPaid_ = 0;
};

}  // namespace monkey
