// The atlas tool: packing keeps every picture whole and apart, and the
// committed atlas is what its sources give and holds only what is drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "AtlasFiles.h"
#include "AtlasPacker.h"

namespace {

// A picture filled with one colour made from its index, so each can be found on its page.
atlas::Picture picture(int index, int width, int height) {
    atlas::Picture p{"p" + std::to_string(index), width, height,
                     std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))};
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
        p.rgba[i] = static_cast<std::uint8_t>(index);
        p.rgba[i + 1] = static_cast<std::uint8_t>(index * 7);
        p.rgba[i + 2] = static_cast<std::uint8_t>(i / 4 % 251);  // varies, so a shifted copy shows
        p.rgba[i + 3] = 255;
    }
    return p;
}

bool padsApart(const atlas::Placement& a, const atlas::Placement& b) {
    constexpr int pad = atlas::kPadding;
    return a.page != b.page || a.x + a.width + 2 * pad <= b.x || b.x + b.width + 2 * pad <= a.x ||
           a.y + a.height + 2 * pad <= b.y || b.y + b.height + 2 * pad <= a.y;
}

void expectSound(const std::vector<atlas::Picture>& pictures, const atlas::Atlas& packed) {
    ASSERT_EQ(packed.error, "");
    ASSERT_EQ(packed.placements.size(), pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const atlas::Placement& at = packed.placements[i];
        SCOPED_TRACE(pictures[i].name);
        ASSERT_LT(at.page, static_cast<int>(packed.pages.size()));
        const atlas::Page& page = packed.pages[static_cast<std::size_t>(at.page)];
        EXPECT_EQ(at.width, pictures[i].width);
        EXPECT_EQ(at.height, pictures[i].height);
        EXPECT_GE(at.x, atlas::kPadding);
        EXPECT_GE(at.y, atlas::kPadding);
        EXPECT_LE(at.x + at.width + atlas::kPadding, page.width);
        EXPECT_LE(at.y + at.height + atlas::kPadding, page.height);
        for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(padsApart(at, packed.placements[j])) << pictures[j].name;
        // Every pixel arrived, unshifted; the padding repeats the edge.
        std::vector<std::uint8_t> row;
        for (int y = -atlas::kPadding; y < at.height + atlas::kPadding; ++y) {
            row.clear();
            for (int x = -atlas::kPadding; x < at.width + atlas::kPadding; ++x) {
                const int sx = std::clamp(x, 0, at.width - 1), sy = std::clamp(y, 0, at.height - 1);
                const auto src = pictures[i].rgba.begin() + (sy * at.width + sx) * 4;
                row.insert(row.end(), src, src + 4);
            }
            const auto dst = page.rgba.begin() + ((at.y + y) * page.width + at.x - atlas::kPadding) * 4;
            ASSERT_TRUE(std::equal(row.begin(), row.end(), dst)) << "row " << y;
        }
    }
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The sprites a text names: "UI/Sprites/<name>" in quotes.
void addSpriteReferences(const std::string& text, std::set<std::string>& sprites) {
    static const std::regex reference("\"(UI/Sprites/[A-Za-z0-9_]+)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), reference); it != std::sregex_iterator(); ++it)
        sprites.insert((*it)[1]);
}

}  // namespace

TEST(AtlasPackingTest, PicturesLandWholeAndApartOnOnePageWhenTheyFit) {
    std::mt19937 random(7);
    std::vector<atlas::Picture> pictures;
    for (int i = 0; i < 40; ++i)
        pictures.push_back(picture(i, 4 + static_cast<int>(random() % 90), 4 + static_cast<int>(random() % 90)));
    pictures.push_back(picture(40, 300, 12));  // long and thin
    const atlas::Atlas packed = atlas::pack(pictures);
    expectSound(pictures, packed);
    ASSERT_EQ(packed.pages.size(), 1u);
    EXPECT_LT(packed.pages[0].width * packed.pages[0].height, atlas::kMaxPageSize * atlas::kMaxPageSize);
    // Same input, same atlas.
    EXPECT_EQ(atlas::pack(pictures).pages[0].rgba, packed.pages[0].rgba);
}

TEST(AtlasPackingTest, PicturesThatFillAPageSpillOntoMore) {
    std::vector<atlas::Picture> pictures;
    for (int i = 0; i < 3; ++i) pictures.push_back(picture(i, 1100, 1100));  // no two share a page
    const atlas::Atlas packed = atlas::pack(pictures);
    expectSound(pictures, packed);
    EXPECT_EQ(packed.pages.size(), 3u);
    for (const atlas::Page& page : packed.pages) EXPECT_LE(std::max(page.width, page.height), atlas::kMaxPageSize);
}

TEST(AtlasPackingTest, FirstPagePicturesHaveTheFirstPagesToThemselves) {
    std::vector<atlas::Picture> pictures;
    for (int i = 0; i < 12; ++i) {
        pictures.push_back(picture(i, 40 + i, 30));
        pictures.back().firstPage = i % 4 == 1;  // spread among the others, in name order
    }
    const atlas::Atlas packed = atlas::pack(pictures);
    expectSound(pictures, packed);
    ASSERT_EQ(packed.pages.size(), 2u);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        EXPECT_EQ(packed.placements[i].page, pictures[i].firstPage ? 0 : 1) << pictures[i].name;
    // Only as large as the few it holds.
    EXPECT_LT(packed.pages[0].width * packed.pages[0].height, packed.pages[1].width * packed.pages[1].height);
}

TEST(AtlasPackingTest, APageIsCutToWhatItsPictureUses) {
    // A picture with its padding, its sides rounded up to a multiple of 4.
    const struct {
        int width, height, pageWidth, pageHeight;
    } cases[] = {{100, 60, 104, 64}, {50, 30, 56, 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const std::vector<atlas::Picture> pictures{picture(0, c.width, c.height)};
        const atlas::Atlas packed = atlas::pack(pictures);
        expectSound(pictures, packed);
        ASSERT_EQ(packed.pages.size(), 1u);
        EXPECT_EQ(packed.pages[0].width, c.pageWidth);
        EXPECT_EQ(packed.pages[0].height, c.pageHeight);
        EXPECT_EQ(packed.pages[0].rgba.size(), static_cast<std::size_t>(c.pageWidth) * c.pageHeight * 4);
    }
}

TEST(AtlasPackingTest, APictureLargerThanAPageIsRefused) {
    const atlas::Atlas packed = atlas::pack({picture(0, atlas::kMaxPageSize, 10)});
    EXPECT_NE(packed.error.find("\"p0\" is larger than a page"), std::string::npos);
}

TEST(AtlasFilesTest, CommittedAtlasMatchesItsSources) {
    const std::filesystem::path root = TRUCK_SOURCE_DIR;
    std::string error;
    const auto pictures = atlas::readSources(root / "assets/sprites", error);
    ASSERT_EQ(error, "");
    ASSERT_FALSE(pictures.empty());
    const atlas::Atlas packed = atlas::pack(pictures);
    ASSERT_EQ(packed.error, "");
    const auto files = atlas::atlasFiles(packed, pictures, "UI/Sprites");
    std::string differences;
    for (const std::string& d : atlas::compareWithAssets(files, root / "assets", "UI/Sprites")) differences += d + "\n";
    EXPECT_EQ(differences, "") << "re-run: sprite-atlas assets/sprites assets UI/Sprites (tools/atlas/README.md)";
}

// The first screen (the launch scene: consent and health advice) waits for
// the first page only; on the web the second comes after the first frame.
TEST(AtlasFilesTest, TheFirstScreenDrawsFromTheFirstPageOnly) {
    const std::filesystem::path root = TRUCK_SOURCE_DIR;
    std::set<std::string> sprites{"UI/Sprites/white"};  // what plain rectangles draw with
    addSpriteReferences(readText(root / "assets/scenes/Launch.json"), sprites);
    ASSERT_GT(sprites.size(), 5u);
    for (const std::string& sprite : sprites) {
        const std::string json = readText(root / "assets" / (sprite + ".sprite"));
        EXPECT_NE(json.find("\"page\":\"UI/Sprites/Atlas/page0\""), std::string::npos) << sprite << ": " << json;
    }
}

// Every picture on the atlas is drawn by a scene, a prefab, a panel or the
// code: art nothing uses would only make the download larger.
TEST(AtlasFilesTest, EverySpriteIsDrawnSomewhere) {
    const std::filesystem::path root = TRUCK_SOURCE_DIR;
    std::set<std::string> drawn;
    for (const char* folder : {"assets", "src"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string ext = file.path().extension().string();
            const bool text = ext == ".json" || ext == ".cpp" || ext == ".h";
            if (text && file.path().parent_path() != root / "assets/sprites") addSpriteReferences(readText(file.path()), drawn);
        }
    }
    std::vector<std::string> unused;
    for (const auto& entry : std::filesystem::directory_iterator(root / "assets/UI/Sprites"))
        if (entry.path().extension() == ".sprite" && !drawn.count("UI/Sprites/" + entry.path().stem().string()))
            unused.push_back(entry.path().stem().string());
    EXPECT_GT(drawn.size(), 50u);
    EXPECT_EQ(unused, std::vector<std::string>{}) << "remove them from tools/art and re-run make-art and sprite-atlas";
}
