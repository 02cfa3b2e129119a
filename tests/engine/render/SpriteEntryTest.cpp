// Sprites cut from atlas pages, and the game's own atlas.
#include <gtest/gtest.h>

#include <map>

#include "../ui/UiFixture.h"
#include "RenderTestPictures.h"
#include "TestPng.h"
#include "engine/render/PicturePixels.h"

using namespace engine;
using testing_support::UiTest;

// An entry holds a rectangle and a link to its page, and no picture data of its own.
TEST_F(UiTest, AtlasEntriesAreRegionsOfTheirPage) {
    testing_support::addTestAtlas(engine());
    auto framed = Resources::load<Sprite>("Test/framed");
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->size(), (Vec2{12, 12}));
    EXPECT_EQ(framed->border(), (Border{2, 2, 2, 2}));
    EXPECT_EQ(framed->textureRect(), (PixelRect{0, 0, 12, 12}));
    // The pointers themselves are compared: the entry must share the very sprite that loading the
    // page gives, or the same picture would count as two textures and split batches.
    EXPECT_EQ(framed->page(), Resources::load<Sprite>("Test/atlas"));
    EXPECT_TRUE(framed->encoded().empty());
    // The entry is registered after the first loads, so the store has to accept new assets while
    // it is in use.
    AssetStore::current().addMemoryAsset("Test/pivoted", "sprite", R"({"page": "Test/atlas", "rect": [12, 0, 8, 8], "pivot": [0.5, 0]})");
    EXPECT_EQ(Resources::load<Sprite>("Test/pivoted")->pivot(), (Vec2{0.5f, 0}));
}

TEST_F(UiTest, BrokenAtlasEntriesLogAndGiveNothing) {
    testing_support::addTestAtlas(engine());
    // In the first case 12 + 9 = 21 passes the page's width of 20. The others try a negative
    // corner, a width of zero, a page that is itself an entry (refused although 4 × 4 would fit
    // its 12 × 12), a rectangle of three numbers, a page that does not exist and text that is not
    // JSON.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"page": "Test/atlas", "rect": [12, 0, 9, 8]})", "does not lie in the picture \"Test/atlas\""},
        {R"({"page": "Test/atlas", "rect": [-1, 0, 4, 4]})", "does not lie in the picture"},
        {R"({"page": "Test/atlas", "rect": [0, 0, 0, 4]})", "does not lie in the picture"},
        {R"({"page": "Test/framed", "rect": [0, 0, 4, 4]})", "does not lie in the picture \"Test/framed\""},
        {R"({"page": "Test/atlas", "rect": [0, 0, 4]})", "needs \"page\" and \"rect\""},
        {R"({"page": "Test/nothing", "rect": [0, 0, 4, 4]})", "no asset at \"Test/nothing\""},
        {R"(not json)", "needs \"page\" and \"rect\""},
    };
    for (auto [entry, message] : cases) {
        SCOPED_TRACE(entry);
        // Without this, a message from an earlier case could satisfy the check of a later one.
        log.clear();
        // All cases reuse one path, so adding an asset must replace the one before it, and a
        // failed load must not be remembered.
        AssetStore::current().addMemoryAsset("Test/broken", "sprite", entry);
        EXPECT_EQ(Resources::load<Sprite>("Test/broken"), nullptr);
        EXPECT_TRUE(log.contains(LogLevel::Error, message));
    }
}

TEST_F(UiTest, EveryShippedSpriteLoadsInsideItsPageAndApartFromTheOthers) {
    // Rectangles are grouped by page because two sprites can only collide when they share one.
    std::map<const Sprite*, std::vector<PixelRect>> byPage;
    std::size_t count = 0;
    for (const std::string& path : AssetStore::current().list("sprite")) {
        SCOPED_TRACE(path);
        auto sprite = Resources::load<Sprite>(path);
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->page(), nullptr);
        const PixelRect r = sprite->textureRect();
        // Comparing with the rectangles already stored covers each pair on a page once. Rectangles
        // that merely touch pass. For a page not met before, the lookup creates an empty list and
        // the loop does nothing.
        for (const PixelRect& other : byPage[sprite->page().get()])
            EXPECT_TRUE(r.x + r.width <= other.x || other.x + other.width <= r.x || r.y + r.height <= other.y ||
                        other.y + other.height <= r.y);
        byPage[sprite->page().get()].push_back(r);
        ++count;
    }
    // The loop above sees just the sprites that are there, so a missing one would go unnoticed;
    // these names are therefore asked for one by one.
    for (const char* name : {"panel", "btn_green", "btn_orange", "btn_blue", "btn_red", "btn_grey", "btn_close",
                             "icon_coin", "icon_stamina", "icon_star", "icon_lock", "icon_gift", "icon_luckybag",
                             "wheel_segment", "icon_check", "bar_track", "bar_fill", "icon_truck", "btn_level",
                             "bg_menu", "logo_plate", "white"})
        EXPECT_TRUE(Resources::exists(std::string("UI/Sprites/") + name)) << name;
    // The first screen's page and the one with the rest: a menu draws from
    // at most two textures.
    EXPECT_EQ(byPage.size(), 2u);
    // The list above has 22 names; further sprites may be added without changing this test.
    EXPECT_GE(count, 22u);
    // Catches problems that are logged even though a sprite came back.
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

TEST_F(UiTest, PicturesDecodeToPremultipliedPixels) {
    // Four pixels: half transparent, opaque, fully transparent with a colour left in it, and
    // opaque black. Premultiplying scales colour by alpha / 255, so (255, 128, 0) at alpha 128
    // becomes (128, 64, 0), opaque pixels keep their values and the transparent one becomes all
    // zero.
    const std::vector<std::uint8_t> rgba{255, 128, 0, 128, 10, 20, 30, 255, 200, 200, 200, 0, 0, 0, 0, 255};
    AssetStore::current().addMemoryAsset("Test/picture", "png", testing_support::encodePng(2, 2, rgba));
    auto decoded = decodePicture(*Resources::load<Sprite>("Test/picture"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 2);
    EXPECT_EQ(decoded->rgba, (std::vector<std::uint8_t>{128, 64, 0, 128, 10, 20, 30, 255, 0, 0, 0, 0, 0, 0, 0, 255}));
    // Pixels from the host take the same path.
    auto host = decodePicture(*Sprite::fromPixels(2, 2, rgba));
    ASSERT_TRUE(host);
    EXPECT_EQ(host->rgba, decoded->rgba);
    // A picture whose header reads but whose data is cut off.
    const std::string png = testing_support::encodePng(2, 2, rgba);
    // A PNG's signature takes 8 bytes and its header chunk 25, so 40 bytes keep the size readable
    // and cut off the pixel data.
    AssetStore::current().addMemoryAsset("Test/cut", "png", png.substr(0, 40));
    auto cut = Resources::load<Sprite>("Test/cut");
    // Loading succeeds because the pixels are not needed yet. The damage shows in decodePicture(),
    // which returns nothing and logs the path, so callers must check its result.
    ASSERT_NE(cut, nullptr);
    EXPECT_FALSE(decodePicture(*cut));
    EXPECT_TRUE(log.contains(LogLevel::Error, "\"Test/cut\" cannot be decoded"));
}
