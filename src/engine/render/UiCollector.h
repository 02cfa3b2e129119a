#pragma once
#include <optional>

#include "engine/render/TextureSource.h"
#include "engine/render/UiGeometry.h"

namespace engine {

class GameObject;
class GlyphAtlas;
class GlyphSource;
class Image;
class UiBatcher;

// Turns the active root canvases into batches, in draw order: each canvas
// depth first, parents before children, siblings in order. Images without a
// picture draw with the game's plain white sprite when it ships one (so
// they share its atlas), else with a white texture. Scroll views that clip
// cut everything below them to their viewport.
class UiCollector {
public:
    static constexpr const char* kWhiteSprite = "UI/Sprites/white";

    UiCollector(UiBatcher& out, GlyphAtlas& glyphs);
    void collect();

private:
    void walk(const GameObject& object, std::optional<Rect> clip);
    void addImage(const Image& image, const std::optional<Rect>& clip);

    UiBatcher& out_;
    GlyphAtlas& glyphs_;
    const GlyphSource* font_ = nullptr;
    TextureSource white_;
    UvRect whiteUv_;
    UiMesh scratch_;
};

}  // namespace engine
