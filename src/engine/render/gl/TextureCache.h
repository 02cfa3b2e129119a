#pragma once
#include <GLES2/gl2.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderStats.h"
#include "engine/render/TextureSource.h"

namespace engine {
class GlyphAtlas;
}

namespace engine::gl {

// GL textures for what batches sample. A picture becomes a texture the
// first time it is drawn and is deleted once nothing holds the picture any
// more (pictures from the host come and go); one that cannot be used (it
// does not decode, or is larger than the device allows) logs once and draws
// white.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // 0 while the picture is on its way (PagePictures): nothing is drawn
    // from it until it has come.
    GLuint get(const TextureSource& source, RenderStats& stats);
    // Uploads the glyph rows that changed; a restarted cache starts its
    // textures over.
    void syncGlyphs(GlyphAtlas& glyphs, RenderStats& stats);
    void prune();
    GLuint white() const { return white_; }

private:
    struct Picture {
        std::weak_ptr<const Sprite> picture;
        GLuint id = 0;
    };
    GLuint upload(const Sprite& picture);

    std::unordered_map<const Sprite*, Picture> pictures_;
    std::vector<GLuint> glyphPages_;
    int glyphGeneration_ = -1;
    GLuint white_ = 0;
    GLint maxSize_ = 0;
};

// A new texture, bound: linear filtering, clamped at the edges (no mipmaps,
// so any size works on WebGL 1); without pixels, or with these.
GLuint newTexture();
GLuint createTexture(GLenum format, int width, int height, const void* pixels);

}  // namespace engine::gl
