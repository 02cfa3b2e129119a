#pragma once
#include <optional>
#include <vector>

#include "engine/render/TextureSource.h"
#include "engine/render/UiGeometry.h"

namespace engine {

// One piece of a widget's geometry, drawn with one texture.
struct UiItem {
    TextureSource texture;
    UiMesh mesh;
};

// Geometry that draws in one call: one texture, one clipping rectangle.
struct UiBatch {
    TextureSource texture;
    std::optional<Rect> clip;  // UI world space; nothing: the whole screen
    UiMesh mesh;
    std::vector<Rect> itemBounds;  // of each item, clipped: what later items must not overlap
    Rect bounds;                   // of all items
};

// Collects UI items in draw order into as few batches as keeps the picture
// the same: an item joins the latest batch with its texture and clip unless
// an item of a batch after that one overlaps it (it would then draw above
// something it must draw below). Lists of icons with labels therefore stay at
// two batches however long they are.
class UiBatcher {
public:
    // The largest vertex count of a batch (16-bit indices).
    static constexpr std::size_t kMaxVertices = 65535;

    void clear() { batches_.clear(); }
    // item's positions are in UI world space; its indices count from its
    // first vertex. Items outside their clip are dropped.
    void add(const TextureSource& texture, const std::optional<Rect>& clip, const UiMesh& item);
    const std::vector<UiBatch>& batches() const { return batches_; }

private:
    std::vector<UiBatch> batches_;
};

// The overlap of two rectangles; nothing when they do not overlap.
std::optional<Rect> intersection(Rect a, Rect b);

}  // namespace engine
