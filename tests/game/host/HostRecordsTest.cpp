// Records a host may send or a scene may hold, with no users in the game yet.
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "game/host/HostJson.h"
#include "game/host/KelAdType.h"
#include "game/host/VivoRpkAdModle.h"

using namespace game;

namespace {

TEST(KelAdType, IsReadByFieldName) {
    std::string error;
    auto ad = parseJsonRecord<KelAdType>(R"({"param": "101", "type": 3})", error);
    ASSERT_TRUE(ad) << error;
    EXPECT_EQ(ad->param, "101");
    EXPECT_EQ(ad->type, 3);
    // Absent fields are no error: they read as the empty string and 0.
    auto empty = parseJsonRecord<KelAdType>("{}", error);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->param, "");
    EXPECT_EQ(empty->type, 0);
    // Each record has one bad field: text for a number, a number for text, and 4294967296, which
    // is 2 to the 32nd and needs more than 32 bits.
    for (const char* wrong : {R"({"type": "3"})", R"({"param": 101})", R"({"type": 4294967296})"}) {
        EXPECT_FALSE(parseJsonRecord<KelAdType>(wrong, error)) << wrong;
    }
}

TEST(VivoRpkAdModle, ScenesCanHoldIt) {
    const engine::ComponentType* type = engine::ComponentRegistry::instance().find("VivoRpkAdModle");
    ASSERT_NE(type, nullptr);
    // The cast proves that the name is bound to this very class, not just that some type is
    // registered under it.
    EXPECT_NE(dynamic_cast<VivoRpkAdModle*>(type->create().get()), nullptr);
}

}  // namespace
