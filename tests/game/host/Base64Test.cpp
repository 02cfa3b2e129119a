// Host pictures come as standard Base64 with padding; anything else is
// refused rather than decoded to a guess.
#include "game/host/Base64.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64, StandardTextWithPaddingDecodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"QQ==", "A"}, {"QUI=", "AB"}, {"QUJD", "ABC"}, {"QUJDRA==", "ABCD"}, {"+/8=", "\xfb\xff"},
    };
    for (const auto& [text, bytes] : cases) {
        const auto decoded = game::decodeBase64(text);
        ASSERT_TRUE(decoded) << text;
        EXPECT_EQ(*decoded, bytes) << text;
    }
}

TEST(Base64, AnythingElseIsRefused) {
    for (const char* text : {"Q", "QQ", "QQ=", "QUJDR", "QQ===", "=QQ=", "Q=Q=", "QQ==QQ==", "QUJD\nRA==",
                             "QUJD RA==", " QUJD", "QUJD\r\n", "QU-D", "QU_D", "QUJ\x80"}) {
        EXPECT_FALSE(game::decodeBase64(text)) << text;
    }
}

}  // namespace
