// The monkey's ledger check: the host's answers to rewarded videos against
// the grants that the frames of their arrival recorded.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "LedgerCheck.h"
#include "game/progress/GrantLedger.h"

namespace {

using monkey::Answer;
using monkey::LedgerCheck;

// A frame: the requests made before it, the answers arriving in it, the
// grants it records (what, cause; an empty cause is none).
struct Frame {
    std::vector<std::string> requests;
    std::vector<Answer> answers;
    std::vector<std::pair<std::string, std::string>> grants;
};

// One row of the table: frames played in order against a single LedgerCheck, so requests left
// waiting by one frame are still there for the next.
struct Case {
    const char* name;
    std::vector<Frame> frames;
    const char* fault;  // a part of the fault of the last frame; nullptr: none
};

// The tag names the video and must match the tag of a request; the flag tells a video watched to
// its end from one closed early.
Answer watched(const char* tag) { return {0, tag, true}; }
Answer closed(const char* tag) { return {0, tag, false}; }

class LedgerCheckTest : public testing_support::EngineTest {};

TEST_F(LedgerCheckTest, GrantsAgreeWithTheAnswersOfTheirFrame) {
    // Causes are matched by the video they name, also behind a prefix as in "GetCoins via video
    // Coins watched". A cause that names no video, such as "MainPanel.refill", needs no answer.
    const Case cases[] = {
        {"a watched answer pays the waiting request",
         {{{"Coins"}, {watched("Coins")}, {{"coins", "video Coins watched"}}}}, nullptr},
        {"the second of two answers finds nothing waiting",
         {{{"Coins"}, {watched("Coins"), watched("Coins")}, {{"coins", "GetCoins via video Coins watched"}}}},
         nullptr},
        {"an answer after that pays nothing",
         {{{"Coins"}, {watched("Coins")}, {{"coins", "video Coins watched"}}},
          {{}, {watched("Coins")}, {{"coins", "video Coins watched"}}}},
         "no watched answer took"},
        {"a closed video pays nothing", {{{"Coins"}, {closed("Coins")}, {{"coins", "video Coins watched"}}}},
         "no watched answer took"},
        {"a newer request takes the place of the older",
         {{{"Coins", "Brawns"}, {watched("Coins")}, {{"coins", "video Coins watched"}}}}, "no watched answer took"},
        {"a grant without a cause", {{{}, {}, {{"coins", ""}}}}, "without a cause"},
        {"a watched video that paid nothing", {{{"Coins"}, {watched("Coins")}, {}}},
         "the watched video Coins paid nothing"},
        {"the free spin's video pays no ledger value", {{{"FreeSpin"}, {watched("FreeSpin")}, {}}}, nullptr},
        {"a grant of its own beside a paid one",
         {{{"sign"}, {watched("sign")}, {{"coins", "MainPanel.refill"}, {"SignDay", "video sign watched"}}}},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startEngine();
        // Made anew for each case, so that no request waiting in one case can be paid in another.
        LedgerCheck check;
        std::optional<std::string> fault;
        int request = 0;
        for (const Frame& f : c.frames) {
            // Numbers run on through all frames of a case, so a later request always has the
            // higher one: with "Coins" as 1 and "Brawns" as 2, the newer is Brawns.
            for (const std::string& tag : f.requests) check.requested(++request, tag);
            // Answers go in before the grants are recorded, and the check comes last, since it
            // weighs the two against each other.
            check.answersArrive(f.answers);
            for (const auto& [what, cause] : f.grants) {
                // record() is not handed the cause. The object has to be alive during the call,
                // and it ends with this pass of the loop, so the next grant starts without it.
                std::optional<game::GrantLedger::Cause> named;
                if (!cause.empty()) named.emplace(cause);
                game::GrantLedger::Instance().record(what, "0", "1");
            }
            // Each frame overwrites the result, so the verdict below is on the last frame only.
            fault = check.afterFrame(game::GrantLedger::Instance());
        }
        if (c.fault) {
            // Stops here when there is no fault, as the next line reads its text.
            ASSERT_TRUE(fault);
            EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
        } else {
            EXPECT_FALSE(fault) << *fault;
        }
    }
}

}  // namespace
