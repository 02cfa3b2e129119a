// The deepest hierarchy a prefab may hold loads, runs its frames, takes taps
// and is collected for drawing; one level more is cut off with an error. On
// the web the same runs within the program's stack (cmake/Web.cmake): how
// deep it reached is measured by filling the free stack with a pattern and
// finding the lowest byte changed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../ui/UiFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/UiBatcher.h"
#include "engine/render/UiCollector.h"
#include "engine/ui/Text.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/stack.h>
#endif

using namespace engine;

namespace {

// levels nested objects under a canvas, each a full-size rectangle with an
// image and a label.
std::string nestedPrefab(int levels) {
    std::string text;
    for (int i = 1; i <= levels; ++i) {
        text += R"({"name": "L)" + std::to_string(i) + R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "components": [)";
        text += i == 1 ? R"({"type": "Canvas"}, {"type": "CanvasScaler"})"
                       : R"({"type": "Image"}, {"type": "Text", "text": "deep"})";
        text += i < levels ? R"(], "children": [)" : "]}";
    }
    for (int i = 1; i < levels; ++i) text += "]}";
    return text;
}

#ifdef __EMSCRIPTEN__
constexpr unsigned char kUnused = 0xA5;

// Fills the stack below the caller's frame (leaving a margin for the calls
// that follow) with kUnused.
[[gnu::noinline]] void markFreeStack() {
    auto* lowest = reinterpret_cast<unsigned char*>(emscripten_stack_get_end());
    auto* here = reinterpret_cast<unsigned char*>(emscripten_stack_get_current());
    for (unsigned char* p = lowest; p < here - 1024; ++p) *p = kUnused;
}

// Bytes of the stack in use at the deepest point since markFreeStack.
std::size_t deepestStackUse() {
    auto* lowest = reinterpret_cast<const unsigned char*>(emscripten_stack_get_end());
    const unsigned char* p = lowest;
    while (*p == kUnused) ++p;
    return static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(emscripten_stack_get_base()) - p);
}
#endif

class DeepSceneTest : public testing_support::UiTest {};

TEST_F(DeepSceneTest, TheDeepestAllowedPrefabLoadsRunsAndDrawsAndDeeperIsCutOff) {
#ifdef __EMSCRIPTEN__
    markFreeStack();
#endif
    AssetStore::current().addMemoryAsset("Test/deepest", "json", nestedPrefab(Prefab::kMaxDepth));
    GameObject* root = instantiate("Test/deepest");
    ASSERT_NE(root, nullptr);
    frames(2);
    tap({10, 10});
    UiBatcher batcher;
    GlyphAtlas glyphs;
    UiCollector(batcher, glyphs).collect();
    GameObject* deepest = root;
    int depth = 1;
    for (; !deepest->children().empty(); ++depth) deepest = deepest->children().front().get();
    EXPECT_EQ(depth, Prefab::kMaxDepth);
    EXPECT_NE(deepest->getComponent<Text>(), nullptr);
    EXPECT_FALSE(batcher.batches().empty());
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
    destroy(root);
    frames(1);
#ifdef __EMSCRIPTEN__
    const std::size_t used = deepestStackUse();
    const std::size_t size = emscripten_stack_get_base() - emscripten_stack_get_end();
    std::printf("deepest prefab (%d levels): %zu of %zu stack bytes\n", Prefab::kMaxDepth, used, size);
    EXPECT_LT(used, size / 2) << "the stack leaves less than half for what a game adds";
#endif

    AssetStore::current().addMemoryAsset("Test/deeper", "json", nestedPrefab(Prefab::kMaxDepth + 1));
    GameObject* cut = instantiate("Test/deeper");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains("nest deeper than"));
}

}  // namespace
