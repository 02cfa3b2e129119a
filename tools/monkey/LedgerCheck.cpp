#include "LedgerCheck.h"

#include <algorithm>
#include <string_view>

namespace monkey {
namespace {

// Videos whose reward can rightly be no ledger value: the free spin's video
// ends the wheel's wait (a timer's time), the polling ad's video pays
// nothing, and "buy" revives a truck in a level, or unlocks in the menus
// what may be unlocked already.
const std::set<std::string, std::less<>> kMayPayNothing = {"FreeSpin", "Get rewards directly", "buy"};

// The tag of the video named among the causes ("X via video TAG watched"), if any.
std::optional<std::string> videoTag(std::string_view cause) {
    constexpr std::string_view kVia = " via ", kVideo = "video ", kWatched = " watched";
    while (!cause.empty()) {
        const std::size_t via = cause.find(kVia);
        const std::string_view part = cause.substr(0, via);
        if (part.starts_with(kVideo) && part.ends_with(kWatched) && part.size() >= kVideo.size() + kWatched.size())
            return std::string(part.substr(kVideo.size(), part.size() - kVideo.size() - kWatched.size()));
        if (via == std::string_view::npos) break;
        cause.remove_prefix(via + kVia.size());
    }
    return std::nullopt;
}

}  // namespace

std::string describe(const game::Grant& g) { return g.what + " " + g.before + " -> " + g.after + " by " + g.cause; }

void LedgerCheck::answersArrive(const std::vector<Answer>& answers) {
    paidNow_.reset();
    for (const Answer& a : answers) {
        if (!waiting_) continue;
        if (a.watched) paidNow_ = waiting_;
        waiting_.reset();
    }
}

std::optional<std::string> LedgerCheck::afterFrame(const game::GrantLedger& ledger) {
    const auto& entries = ledger.entries();
    const std::uint64_t fresh = std::min<std::uint64_t>(ledger.recorded() - seen_, entries.size());
    seen_ = ledger.recorded();
    bool paid = false;
    std::optional<std::string> fault;
    for (auto it = entries.end() - static_cast<std::ptrdiff_t>(fresh); it != entries.end() && !fault; ++it) {
        ++grantsChecked_;
        if (onGrant) onGrant(*it);
        if (it->cause == "unattributed") {
            fault = "a grant without a cause: " + describe(*it);
        } else if (auto tag = videoTag(it->cause)) {
            if (!paidNow_ || paidNow_->tag != *tag)
                fault = "a grant paid by a video no watched answer took in this frame: " + describe(*it);
            paid = true;
        }
    }
    if (!fault && paidNow_ && !paid && !kMayPayNothing.contains(paidNow_->tag))
        fault = "the watched video " + paidNow_->tag + " paid nothing";
    if (paidNow_ && paid) ++videosPaid_;
    paidNow_.reset();
    return fault;
}

void LedgerCheck::restarted() {
    waiting_.reset();
    paidNow_.reset();
    seen_ = 0;
}

}  // namespace monkey
