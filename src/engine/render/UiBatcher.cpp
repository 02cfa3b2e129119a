/*
 * Packs UI items into batches without changing what covers what. Each item is cut to its clip,
 * then the batches are searched from the newest back for one it may join; failing that, it opens a
 * new one.
 */
#include "engine/render/UiBatcher.h"

#include <algorithm>

namespace engine {
namespace {

bool overlaps(Rect a, Rect b) { return intersection(a, b).has_value(); }

bool overlapsAnyItem(const UiBatch& batch, Rect r) {
    // The batch's overall bounds rule out most distant items without a look at each one.
    if (!overlaps(batch.bounds, r)) return false;
    return std::any_of(batch.itemBounds.begin(), batch.itemBounds.end(), [&](Rect b) { return overlaps(b, r); });
}

Rect unite(Rect a, Rect b) {
    return Rect::fromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.max().x, b.max().x), std::max(a.max().y, b.max().y)});
}

}  // namespace

std::optional<Rect> intersection(Rect a, Rect b) {
    const Vec2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vec2 hi{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
    // Rectangles that merely touch do not overlap, so neighbours sharing an edge can still be
    // batched.
    if (hi.x <= lo.x || hi.y <= lo.y) return std::nullopt;
    return Rect::fromMinMax(lo, hi);
}

void UiBatcher::add(const TextureSource& texture, const std::optional<Rect>& clip, const UiMesh& item) {
    if (item.indices.empty() || item.vertices.size() > kMaxVertices) return;
    std::optional<Rect> shown = item.bounds();
    if (clip) shown = intersection(*shown, *clip);
    if (!shown) return;

    UiBatch* target = nullptr;
    for (auto it = batches_.rbegin(); it != batches_.rend(); ++it) {
        if (it->texture == texture && it->clip == clip &&
            it->mesh.vertices.size() + item.vertices.size() <= kMaxVertices) {
            target = &*it;
            break;
        }
        // For icon, label, icon, the second icon passes over the label's batch if it does not
        // touch the label, and joins the first icon. If they overlap, the search ends here.
        if (overlapsAnyItem(*it, *shown)) break;
    }
    if (!target) {
        // The bounds start as the item's own; an empty rectangle would pull in the origin.
        batches_.push_back({texture, clip, {}, {}, *shown});
        target = &batches_.back();
    }
    // The vertex limit checked above keeps base + i within 16 bits.
    const auto base = static_cast<std::uint16_t>(target->mesh.vertices.size());
    target->mesh.vertices.insert(target->mesh.vertices.end(), item.vertices.begin(), item.vertices.end());
    for (std::uint16_t i : item.indices) target->mesh.indices.push_back(static_cast<std::uint16_t>(base + i));
    target->itemBounds.push_back(*shown);
    target->bounds = unite(target->bounds, *shown);
}

}  // namespace engine
