/*
 * Checks which addresses UrlOpener passes on to its backend, what it logs for each, and what it
 * does with no backend set. The test swaps in a backend that writes to a vector, then compares
 * that vector with the service's own record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/platform/UrlOpener.h"

namespace {

using namespace engine;

struct RecordingBackend final : UrlOpenerBackend {
    // Points to the test's vector because the backend itself is moved into the service, which
    // leaves the test no handle on it.
    std::vector<std::string>* opened;
    explicit RecordingBackend(std::vector<std::string>& out) : opened(&out) {}
    void open(const std::string& url) override { opened->push_back(url); }
};

class UrlOpenerTest : public testing_support::EngineTest {};

TEST_F(UrlOpenerTest, OnlyPlainWebAddressesReachTheBackend) {
    std::vector<std::string> opened;
    engine().service<UrlOpener>().useBackend(std::make_unique<RecordingBackend>(opened));
    struct Case {
        std::string url;
        bool opens;
        LogLevel logged;
    };
    // The scheme may be in capitals, but a host must follow it, and a space or line break refuses
    // the whole address. The last entry exceeds kMaxLength by the 20 characters of its prefix.
    const Case cases[] = {
        {"https://example.com/rate?game=truck", true, LogLevel::Info},
        {"HTTP://example.com/", true, LogLevel::Info},
        {"", false, LogLevel::Warning},
        {"file:///etc/passwd", false, LogLevel::Error},
        {"javascript:alert(1)", false, LogLevel::Error},
        {"market://details?id=truck", false, LogLevel::Error},
        {"example.com", false, LogLevel::Error},
        {"https://", false, LogLevel::Error},
        {"https:///path", false, LogLevel::Error},
        {"https://example.com/a b", false, LogLevel::Error},
        {"https://example.com/\n--new-window", false, LogLevel::Error},
        {"https://example.com/" + std::string(UrlOpener::kMaxLength, 'a'), false, LogLevel::Error},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.substr(0, 60));
        log.clear();
        EXPECT_EQ(UrlOpener::open(c.url), c.opens);
        if (c.opens) expected.push_back(c.url);
        // Exactly one line per call, accepted or refused; the ASSERT also guards front() below.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines().front().level, c.logged);
    }
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(engine().service<UrlOpener>().opened(), expected);
}

TEST_F(UrlOpenerTest, WithoutABackendAnAddressIsRecordedAndLogged) {
    EXPECT_TRUE(UrlOpener::open("https://example.com/rate"));
    EXPECT_EQ(engine().service<UrlOpener>().opened(), std::vector<std::string>{"https://example.com/rate"});
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines().front().text, "UrlOpener: would open \"https://example.com/rate\"");
}

}  // namespace
