// Pictures from the host: "N_Kel_" + Base64, or the default picture N.
#include <gtest/gtest.h>

#include <optional>

#include "HostFixture.h"
#include "TestPictures.h"
#include "game/host/ClientIdeSystem.h"

using namespace game;
using engine::LogLevel;

namespace {

class PictureDeliveryTest : public host_test::HostTest {
protected:
    // Asks for picture 1 and lets the host answer; nothing if not served.
    std::optional<PicturePtr> exchange(const std::string& payload) {
        // There are two kinds of nothing: an empty optional means the callback never ran, a null
        // picture inside it means the callback ran without a usable picture.
        std::optional<PicturePtr> got;
        ClientIdeSystem::Control("CustomizeImg", 1, PictureAnswer{[&](PicturePtr p) { got = std::move(p); }});
        send("callImgArr", payload);
        // A request that was not served would stay queued with a reference to got, which ends with
        // this call, and would be served ahead of the next exchange.
        receiver->ActionIMG.clear();
        return got;
    }
};

TEST_F(PictureDeliveryTest, AnEmptyPictureAnswersWithTheDefaultOfThatNumber) {
    auto got = exchange("2_Kel_");
    ASSERT_TRUE(got && *got);
    // The host counts pictures from 1 and the array from 0, so number 2 is entry 1, the one 20
    // pixels wide.
    EXPECT_EQ(*got, operation()->customizeImgArr[1]);
    EXPECT_EQ((*got)->width(), 20);
    EXPECT_TRUE(log.contains("没有自定义图片使用默认参数"));
}

TEST_F(PictureDeliveryTest, ABase64PictureIsDecodedIntoRgba) {
    auto got = exchange("1_Kel_" + host_test::base64(host_test::pngBytes(3, 2, 0x11223344)));
    ASSERT_TRUE(got && *got);
    const engine::Sprite& p = **got;
    EXPECT_EQ(p.width(), 3);
    EXPECT_EQ(p.height(), 2);
    // Four bytes for each of the 3 by 2 pixels, 24 in all, in the order red, green, blue, alpha.
    ASSERT_EQ(p.pixels().size(), 3u * 2 * 4);
    EXPECT_EQ((std::vector<std::uint8_t>(p.pixels().begin(), p.pixels().begin() + 4)),
              (std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(p.pivot(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(p.pixelsPerUnit(), 100);
    EXPECT_FALSE(log.contains("没有自定义图片使用默认参数"));
}

TEST_F(PictureDeliveryTest, BytesThatAreNoUsablePictureAnswerWithNoPicture) {
    // The cases are bytes that are no image, a width one pixel over the limit, and a PNG cut after
    // 40 bytes, which still has its complete 33-byte start with the size but not its pixel data.
    for (const std::string& bytes : {std::string("not a picture"), host_test::pngBytes(kMaxPictureSide + 1, 1),
                                     host_test::pngBytes(4, 4).substr(0, 40)}) {
        auto got = exchange("3_Kel_" + host_test::base64(bytes));
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, nullptr);
    }
    // The limit itself is allowed.
    EXPECT_TRUE(exchange("3_Kel_" + host_test::base64(host_test::pngBytes(kMaxPictureSide, 1))).value());
}

TEST_F(PictureDeliveryTest, MalformedMessagesAreErrorsAndTheRequestKeepsWaiting) {
    // Refused are a missing separator, a number that is not plain digits from 1 to 3 or that
    // overflows, and Base64 with foreign characters, text after the padding or a wrong length.
    // Unlike undecodable pictures, these do not run the callback.
    for (const char* payload : {"", "2", "2_Kel", "x_Kel_", " 2_Kel_", "0_Kel_", "4_Kel_", "-1_Kel_",
                                "99999999999_Kel_", "1_Kel_%%%%", "1_Kel_QUJD=x", "1_Kel_QQ="}) {
        log.clear();
        EXPECT_FALSE(exchange(payload)) << payload;
        EXPECT_EQ(log.count(LogLevel::Error), 1u) << payload;
    }
}

TEST_F(PictureDeliveryTest, OnlyThePieceAfterTheFirstSeparatorIsThePicture) {
    // Further separators split off pieces that are ignored.
    auto got = exchange("1_Kel__Kel_junk");
    // The payload splits into "1", "" and "junk". The second piece is empty, so default picture 1
    // is the answer.
    ASSERT_TRUE(got && *got);
    EXPECT_EQ(*got, operation()->customizeImgArr[0]);
}

TEST_F(PictureDeliveryTest, PicturesServeTheOldestRequestAndNeedOneWaiting) {
    std::vector<int> order;
    for (int i = 1; i <= 2; ++i)
        ClientIdeSystem::Control("CustomizeImg", i, PictureAnswer{[&, i](PicturePtr) { order.push_back(i); }});
    send("callImgArr", "1_Kel_");
    send("callImgArr", "2_Kel_");
    send("callImgArr", "3_Kel_");
    // Two requests meet three messages: the first two are served in the order they were made, the
    // third finds the queue empty and is logged.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "没有等待中的回调"));
}

TEST_F(PictureDeliveryTest, TheShippedDefaultPicturesLoad) {
    // Makes the loads below fetch the pictures afresh instead of from the cache.
    engine::AssetStore::current().clearCache();
    for (int i = 1; i <= 3; ++i) {
        auto p = engine::Resources::load<engine::Sprite>("Prefabs/Pictures/customizeImg" + std::to_string(i));
        ASSERT_TRUE(p) << i;
        EXPECT_EQ(p->width(), 192);
    }
}

}  // namespace
