#pragma once
#include <memory>

#include "engine/ui/Sprite.h"

namespace engine {

// What a draw samples: a picture (an atlas page, or a picture with pixels of
// its own), a page of the glyph cache, or plain white.
struct TextureSource {
    std::shared_ptr<const Sprite> picture;
    int glyphPage = -1;

    static TextureSource white() { return {}; }
    static TextureSource glyphs(int page) { return {nullptr, page}; }
    // The texture the sprite's pixels lie in.
    static TextureSource of(const std::shared_ptr<const Sprite>& sprite) {
        return {sprite && sprite->page() ? sprite->page() : sprite, -1};
    }
    bool operator==(const TextureSource& o) const { return picture == o.picture && glyphPage == o.glyphPage; }
};

}  // namespace engine
