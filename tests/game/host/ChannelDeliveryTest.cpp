// The channel configuration: key by key, defaults for absent keys, the
// faults that stop an update, and one payload serving one waiting caller.
#include <gtest/gtest.h>

#include <optional>

#include "HostFixture.h"
#include "game/host/ClientIdeSystem.h"

using namespace game;
using engine::LogLevel;

namespace {

// Each exchange is one complete round trip: a request queues a callback, one message answers it,
// and the queue is emptied again.
class ChannelDeliveryTest : public host_test::HostTest {
protected:
    // Asks for the channel, lets the host answer with payload, and returns
    // what the caller received (nothing if not served).
    std::optional<ChannelObj> exchange(const std::string& payload) {
        // This stays empty unless the callback runs inside send, so the result relies on the
        // answer being delivered before send returns.
        std::optional<ChannelObj> got;
        ClientIdeSystem::Control("onChannelInfo", ChannelAnswer{[&](const ChannelObj& c) { got = c; }});
        send("callChannel", payload);
        // A refused payload leaves its callback in the queue, and that callback refers to the
        // local variable above. Without this clear, the next exchange would serve the leftover
        // first, writing to a variable that is gone and leaving the new caller unanswered.
        receiver->ActionCh.clear();
        return got;
    }

    // Each value differs from what an absent key gives, so a test that sends this first can tell a
    // field that was reset from one that was never touched.
    static constexpr const char* kFull = R"({"channelName": "vivo_rpk", "mail": "kf@game.cn", "moreGames": true,
        "ysclBtn": true, "showMail": true, "showAdIcon": true, "showExit": true, "showLogout": true,
        "platform": "Rpk", "showSideCard": true, "safeSize": 44, "entrance": "true_false",
        "SCIauthor": "Author", "SCInumber": "ISBN 1", "AGE": 3})";
};

// An empty string counts as "nothing to store" and not as broken JSON: it logs a notice and still
// serves the caller.
TEST_F(ChannelDeliveryTest, AnEmptyPayloadDeliversTheCurrentFields) {
    auto c = exchange("");
    ASSERT_TRUE(c);
    EXPECT_TRUE(log.contains("使用默认参数"));
    EXPECT_EQ(c->initChannel, Channel::Null);
    EXPECT_EQ(c->platform, Platform::Null);
    EXPECT_FALSE(c->moreGames || c->ysclBtn || c->showMail || c->showAdIcon || c->showLogout || c->showSideCard);
    EXPECT_TRUE(c->entranceArr->empty());
}

TEST_F(ChannelDeliveryTest, EveryKeyIsStoredAndDelivered) {
    auto c = exchange(kFull);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->initChannel, Channel::vivo_rpk);
    EXPECT_EQ(c->mail, "kf@game.cn");
    EXPECT_TRUE(c->moreGames && c->ysclBtn && c->showMail && c->showAdIcon && c->showExit && c->showLogout &&
                c->showSideCard);
    EXPECT_EQ(c->platform, Platform::Rpk);
    EXPECT_EQ(c->safeSize, 44);
    EXPECT_EQ(*c->entranceArr, (std::vector<bool>{true, false}));
    EXPECT_EQ(c->SCIauthor, "Author");
    EXPECT_EQ(c->SCInumber, "ISBN 1");
    EXPECT_EQ(c->AGE, 3);
    // The size must also be kept on the receiver itself, not just in the object handed to the
    // callback.
    EXPECT_EQ(receiver->safeSize, 44);
}

TEST_F(ChannelDeliveryTest, AbsentKeysResetTheirFieldsToTheDefaults) {
    // This fills the fields first; on a fresh receiver the defaults below would hold even if
    // absent keys were skipped.
    exchange(kFull);
    auto c = exchange(R"({"channelName": "oppo", "showExit": true})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->initChannel, Channel::oppo);
    // This pins the enumerator's number as well as its name, so inserting a channel ahead of it
    // fails here.
    EXPECT_EQ(static_cast<int>(c->initChannel), 7);
    EXPECT_TRUE(c->showExit);
    EXPECT_EQ(c->mail, "");
    EXPECT_FALSE(c->moreGames || c->ysclBtn || c->showMail || c->showAdIcon || c->showLogout || c->showSideCard);
    EXPECT_EQ(c->platform, Platform::Null);
    EXPECT_EQ(c->safeSize, 0);
    EXPECT_TRUE(c->entranceArr->empty());
    EXPECT_EQ(c->SCIauthor, "");
    EXPECT_EQ(c->AGE, 0);
}

TEST_F(ChannelDeliveryTest, AFaultyKeyStopsTheUpdateThereAndServesNobody) {
    // "mail" comes early in the key order and "AGE" last: the first shows
    // that earlier keys took their new values, the second that later ones
    // kept theirs.
    struct Case {
        const char* payload;
        // Text the error line must contain: the name of the key at which the update stopped.
        const char* fault;
        const char* mail;
    } cases[] = {
        {R"({"mail": "new@x", "moreGames": "yes"})", "moreGames", "new@x"},
        {R"({"mail": "new@x", "safeSize": 1.5})", "safeSize", "new@x"},
        {R"({"mail": "new@x", "safeSize": 4294967296})", "safeSize", "new@x"},
        {R"({"mail": "new@x", "platform": "android"})", "platform", "new@x"},
        {R"({"mail": "new@x", "AGE": null})", "AGE", "new@x"},
        {R"({"channelName": "Oppo", "mail": "new@x"})", "channelName", "kf@game.cn"},
        {R"({"channelName": 7, "mail": "new@x"})", "channelName", "kf@game.cn"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.payload);
        // Each case starts from the full configuration, so that a kept value (AGE 3) cannot be
        // mistaken for a default (0).
        exchange(kFull);
        log.clear();
        EXPECT_FALSE(exchange(c.payload));
        EXPECT_TRUE(log.contains(LogLevel::Error, c.fault));
        EXPECT_EQ(receiver->mail, c.mail);
        // This holds even for the row whose AGE is null: null is a fault and not an absent key,
        // which would have reset the field to 0.
        EXPECT_EQ(receiver->AGE, 3);
    }
}

TEST_F(ChannelDeliveryTest, APayloadThatIsNoJsonObjectIsDropped) {
    for (const char* payload : {"nonsense", "[1, 2]", "\"oppo\"", "{\"mail\": "}) {
        log.clear();
        EXPECT_FALSE(exchange(payload));
        // One line per payload, also for text that is valid JSON but an array or a string.
        EXPECT_EQ(log.count(LogLevel::Error), 1u) << payload;
    }
}

TEST_F(ChannelDeliveryTest, OnePayloadServesTheOldestWaitingCaller) {
    std::vector<int> served;
    for (int i = 1; i <= 3; ++i)
        ClientIdeSystem::Control("onChannelInfo", ChannelAnswer{[&, i](const ChannelObj&) { served.push_back(i); }});
    send("callChannel", "{}");
    EXPECT_EQ(served, std::vector<int>{1});
    // Three callers waited and one payload took one of them, which leaves two.
    EXPECT_EQ(receiver->ActionCh.size(), 2u);
    send("callChannel", "{}");
    send("callChannel", "{}");
    send("callChannel", "{}");  // nobody waits: only the fields change
    EXPECT_EQ(served, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

TEST_F(ChannelDeliveryTest, EntranceFlagsLiveInTheOperationReceiverAndAreShared) {
    auto c = exchange(R"({"entrance": "true_false_x"})");
    ASSERT_TRUE(c);
    // The piece x becomes false and is logged, but it does not stop the update: the caller is
    // still served.
    EXPECT_EQ(*c->entranceArr, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "无法将字符串 'x' 转换为布尔值"));
    EXPECT_EQ(c->entranceArr, operation()->entranceArr);  // the same list, not a copy
    // A JSON boolean is no flag string, so here the update does stop and nobody is served.
    EXPECT_FALSE(exchange(R"({"entrance": true})"));
}

TEST_F(ChannelDeliveryTest, WithoutTheOperationReceiverAnUpdateStopsAfterTheSafeSize) {
    engine::destroy(&operation()->gameObject());
    // Destruction is not complete when destroy returns, so a frame has to pass before the receiver
    // can find the object gone.
    frames(1);
    EXPECT_FALSE(exchange(R"({"safeSize": 12, "AGE": 4})"));
    // safeSize is stored before the flag list is needed and AGE after it, hence 12 here and an
    // untouched 0 below.
    EXPECT_EQ(receiver->safeSize, 12);
    EXPECT_EQ(receiver->AGE, 0);
    EXPECT_TRUE(log.contains(LogLevel::Error, "KOperateFunction"));
    EXPECT_TRUE(exchange(""));  // nothing to store: the current fields are still delivered
}

TEST(StringToBoolList, PiecesBetweenSplittersBecomeFlags) {
    engine::LogCapture log;
    struct Case {
        // Pieces are trimmed and compared without regard to case, so " TRUE _False\t" gives true,
        // false. An empty input has no pieces at all, while "_" has two empty ones.
        const char* input;
        std::vector<bool> flags;
        // One error per piece that is neither word, each of which becomes false: "true__true"
        // splits into true, empty, true and logs once.
        std::size_t errors;
    } cases[] = {
        {"", {}, 0},
        {"true", {true}, 0},
        {" TRUE _False\t", {true, false}, 0},
        {"true__true", {true, false, true}, 1},
        {"_", {false, false}, 2},
        {"yes_1_true", {false, false, true}, 2},
    };
    for (auto& c : cases) {
        log.clear();
        EXPECT_EQ(ClientIdeMessage::StringToBoolList(c.input, '_'), c.flags) << c.input;
        EXPECT_EQ(log.count(LogLevel::Error), c.errors) << c.input;
    }
}

}  // namespace

namespace {

class ShippedChannelsTest : public host_test::HostTest {};

TEST_F(ShippedChannelsTest, EveryExampleConfigurationIsServedWithoutErrors) {
    std::size_t examples = 0;
    for (const std::string& path : engine::AssetStore::current().list("json")) {
        // rfind with start position 0 can match only at the beginning, so this keeps just the
        // paths below channels/.
        if (path.rfind("channels/", 0) != 0) continue;
        ++examples;
        log.clear();
        bool served = false;
        // A payload serves one caller, so every file needs a request of its own.
        ClientIdeSystem::Control("onChannelInfo", ChannelAnswer{[&](const ChannelObj&) { served = true; }});
        send("callChannel", std::string(engine::AssetStore::current().find(path)->data));
        EXPECT_TRUE(served) << path;
        EXPECT_EQ(log.count(LogLevel::Error), 0u) << path;
    }
    // Without this the test would pass with no example found, because the loop would check
    // nothing.
    EXPECT_GT(examples, 0u);
}

}  // namespace
