// The HTTP layer against a server on this machine: each kind of answer ends
// as the download limits say.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "EngineFixture.h"
#include "LoopbackServer.h"
#include "TestPng.h"
#include "engine/net/DownloadedPicture.h"
#include "engine/net/Http.h"

namespace {

using net_test::LoopbackServer;
using net_test::Route;

// Four bytes for each pixel, all of the same value: an 8 x 4 picture takes 128 bytes.
std::vector<std::uint8_t> pixels(int w, int h) { return std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 200); }

// A PNG whose header claims a size no picture of ours may have.
std::string pngClaiming(std::uint32_t side) {
    // The pixel data stays that of a 1 x 1 picture, so the claimed size can be found only in the
    // header.
    std::string png = testing_support::encodePng(1, 1, pixels(1, 1));
    // In a PNG the width stands at byte 16 and the height at byte 20, after the signature and the
    // length and type of the first chunk. Both are big-endian: 20000 becomes 00 00 4e 20.
    for (int field = 0; field < 2; ++field)
        for (int b = 0; b < 4; ++b) png[16 + field * 4 + b] = static_cast<char>((side >> (24 - 8 * b)) & 0xff);
    return png;
}

// The bodies are cut to the limits in SetUp: /huge.png is one byte over 4 MiB, and /slow.png waits
// 3 s against a timeout of 0.4 s. A path not listed here, such as /missing.png, is answered with
// 404.
std::map<std::string, Route> routes() {
    return {
        {"/good.png", {.body = testing_support::encodePng(8, 4, pixels(8, 4))}},
        {"/good.jpg", {.body = testing_support::encodeJpeg(6, 6, pixels(6, 6))}},
        {"/broken.png", {.body = "\x89PNG\r\n\x1a\n but nothing after"}},
        {"/slow.png", {.body = testing_support::encodePng(2, 2, pixels(2, 2)), .delaySeconds = 3}},
        {"/huge.png", {.body = std::string((4u << 20) + 1, 'x')}},
        {"/to-file", {.head = "HTTP/1.1 302 Found", .headers = {"Location: file:///etc/hostname"}}},
        {"/giant.png", {.body = pngClaiming(20000)}},
    };
}

class HttpLoopbackTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must follow the base SetUp, since the Http service is taken from the running engine.
        http().setLimits({.maxBytes = 4u << 20, .timeoutSeconds = 0.4});
    }
    engine::Http& http() { return engine().service<engine::Http>(); }

    // Frames in real time until pred holds (or a few seconds pass).
    template <class P>
    void framesUntil(P pred) {
        // The deadline turns a hang into an ordinary failure, but it also means that returning
        // does not prove pred; callers check the state again afterwards.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!pred() && std::chrono::steady_clock::now() < deadline) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // GoogleTest builds a new fixture for each test, so the server is listening before SetUp runs
    // and its peak count starts from 0 each time.
    LoopbackServer server{routes()};
};

TEST_F(HttpLoopbackTest, EachAnswerEndsAsTheLimitsSay) {
    struct Case {
        const char* path;
        int width;  // of the picture; 0: none
        const char* errorPart;
    };
    const Case cases[] = {
        {"/good.png", 8, ""},
        {"/good.jpg", 6, ""},
        {"/broken.png", 0, "not a PNG or JPEG"},
        {"/slow.png", 0, "timed out"},
        {"/huge.png", 0, "larger than"},
        {"/to-file", 0, ""},
        {"/giant.png", 0, "at most 4096 x 4096"},
        {"/missing.png", 0, "404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = engine::Http::get(server.url(c.path));
        framesUntil([&] { return request->isDone(); });
        ASSERT_TRUE(request->isDone());
        std::string error;
        auto picture = engine::downloadedPicture(*request, {0, 0}, error);
        if (c.width) {
            ASSERT_TRUE(picture) << error;
            EXPECT_EQ(picture->width(), c.width);
            EXPECT_EQ(picture->pivot(), (engine::Vec2{0, 0}));
        } else {
            EXPECT_FALSE(picture);
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
            // An empty errorPart is found in any string, so for /to-file this check is the one
            // that demands a message.
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST_F(HttpLoopbackTest, OtherSchemesAreRefusedAndLoggedWithoutATransfer) {
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/a.png", "javascript:alert(1)", ""}) {
        SCOPED_TRACE(url);
        auto request = engine::Http::get(url);
        // Already 0 right after the call: a refused address takes up no transfer slot, though its
        // result is held back until the next frame.
        EXPECT_EQ(http().running(), 0u);
        EXPECT_FALSE(request->isDone());  // never in the frame that asked
        frames(1);
        ASSERT_TRUE(request->isDone());
        EXPECT_FALSE(request->result().ok);
    }
    EXPECT_TRUE(log.contains("only http and https"));
    EXPECT_EQ(server.peakConnections(), 0);
}

TEST_F(HttpLoopbackTest, AtMostFourRunAndTheRestWaitTheirTurn) {
    // This is a new set of limits, in which maxBytes has its default again instead of the value
    // from SetUp.
    http().setLimits({.timeoutSeconds = 0.3});
    std::vector<std::shared_ptr<engine::HttpRequest>> requests;
    for (int i = 0; i < 6; ++i) requests.push_back(engine::Http::get(server.url("/slow.png")));
    // No answer can come within the 3 s delay, so the first four requests still hold their slots
    // and the other two queue.
    EXPECT_EQ(http().running(), 4u);
    EXPECT_EQ(http().waiting(), 2u);
    framesUntil([&] { return requests.back()->isDone(); });
    for (const auto& r : requests) EXPECT_TRUE(r->isDone());
    EXPECT_LE(server.peakConnections(), 4);
    // How many connections the server gets to see depends on timing, so only the upper bound is
    // strict.
    EXPECT_GE(server.peakConnections(), 1);
}

TEST_F(HttpLoopbackTest, ARequestNobodyHoldsIsCancelled) {
    auto request = engine::Http::get(server.url("/slow.png"));
    // Waits until the server has the connection, so that the request is dropped in the middle of
    // its transfer and not before it began.
    framesUntil([&] { return server.peakConnections() > 0; });
    request.reset();
    frames(1);
    EXPECT_EQ(http().running(), 0u);
    // Shows that the cancelled transfer leaves the service able to complete another one.
    auto next = engine::Http::get(server.url("/good.png"));
    framesUntil([&] { return next->isDone(); });
    EXPECT_TRUE(next->result().ok);
}

}  // namespace
