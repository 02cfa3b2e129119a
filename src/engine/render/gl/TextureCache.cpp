/*
 * Turns pictures and glyph atlas pages into GL textures and hands out the ids that draws bind.
 * Lookups go through get, which falls back to one shared white pixel, so a draw without a usable
 * picture still shows its plain vertex colours. Pictures are keyed by address with a weak
 * reference beside the key, which is how get and prune notice that one is gone. Glyph pages are
 * filled by syncGlyphs, which must run before get can find a new page. All of it needs a current
 * GL context.
 */
#include "engine/render/gl/TextureCache.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/PicturePixels.h"
#include "engine/render/gl/PagePictures.h"

namespace engine::gl {

// The texture is still bound on return, and createTexture relies on that to fill it.
GLuint newTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

GLuint createTexture(GLenum format, int width, int height, const void* pixels) {
    const GLuint id = newTexture();
    // Rows are tightly packed. The default alignment of 4 would misread a row such as three
    // two-byte texels, 6 bytes, by expecting padding up to 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return id;
}

TextureCache::TextureCache() {
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    white_ = createTexture(GL_RGBA, 1, 1, white.data());
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize_);
}

TextureCache::~TextureCache() {
    prune();
    // Entries that fell back to white share one id, which is deleted once at the end.
    for (auto& [key, p] : pictures_)
        if (p.id != white_) glDeleteTextures(1, &p.id);
    if (!glyphPages_.empty()) glDeleteTextures(static_cast<GLsizei>(glyphPages_.size()), glyphPages_.data());
    glDeleteTextures(1, &white_);
}

GLuint TextureCache::get(const TextureSource& source, RenderStats& stats) {
    if (source.glyphPage >= 0)
        return static_cast<std::size_t>(source.glyphPage) < glyphPages_.size() ? glyphPages_[static_cast<std::size_t>(source.glyphPage)] : white_;
    if (!source.picture) return white_;
    // A first lookup inserts an entry with id 0. If the picture is still on its way the entry
    // stays that way, so the next call tries again.
    Picture& entry = pictures_[source.picture.get()];
    // The same address may now hold another picture: the old one was freed.
    if (entry.id && entry.picture.lock() != source.picture) {
        if (entry.id != white_) glDeleteTextures(1, &entry.id);
        entry.id = 0;
    }
    if (!entry.id) {
        if (source.picture->pixels().empty() && pagePictureOnItsWay(source.picture->name())) return 0;
        // A white fallback is stored like any other id, so a picture that failed is not decoded
        // again at each draw.
        entry = {source.picture, upload(*source.picture)};
        ++stats.textureUploads;
    }
    return entry.id;
}

GLuint TextureCache::upload(const Sprite& picture) {
    if (picture.width() > maxSize_ || picture.height() > maxSize_) {
        Log::error("Renderer: the picture \"" + picture.name() + "\" is larger than the device's textures (" +
                   std::to_string(maxSize_) + " pixels)");
        return white_;
    }
    // An id of 0 here falls through to decoding. Any other id becomes the cache's own and is
    // deleted with the entry.
    if (picture.pixels().empty())
        if (const GLuint id = pagePictureTexture(picture.name())) return id;
    auto pixels = decodePicture(picture);
    return pixels ? createTexture(GL_RGBA, pixels->width, pixels->height, pixels->rgba.data()) : white_;
}

void TextureCache::syncGlyphs(GlyphAtlas& glyphs, RenderStats& stats) {
    if (glyphs.generation() != glyphGeneration_) {
        if (!glyphPages_.empty()) glDeleteTextures(static_cast<GLsizei>(glyphPages_.size()), glyphPages_.data());
        glyphPages_.clear();
        glyphGeneration_ = glyphs.generation();
    }
    constexpr int size = GlyphAtlas::kPageSize;
    std::vector<std::uint8_t> rows;
    for (std::size_t i = 0; i < glyphs.pages().size(); ++i) {
        const GlyphAtlas::Page& page = glyphs.pages()[i];
        if (i >= glyphPages_.size()) glyphPages_.push_back(createTexture(GL_LUMINANCE_ALPHA, size, size, nullptr));
        if (!page.dirty()) continue;
        // Coverage as luminance and alpha: white text, already premultiplied.
        rows.resize(static_cast<std::size_t>(page.dirtyBottom - page.dirtyTop) * size * 2);
        // The atlas holds one byte a texel and the upload two. With dirtyTop 10 and dirtyBottom
        // 12, two rows are sent, read from byte 10 * size onwards.
        const std::size_t first = static_cast<std::size_t>(page.dirtyTop) * size;
        for (std::size_t p = 0; p < rows.size() / 2; ++p) rows[2 * p] = rows[2 * p + 1] = page.alpha[first + p];
        glBindTexture(GL_TEXTURE_2D, glyphPages_[i]);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, page.dirtyTop, size, page.dirtyBottom - page.dirtyTop, GL_LUMINANCE_ALPHA,
                        GL_UNSIGNED_BYTE, rows.data());
        glyphs.markUploaded(i);
        ++stats.textureUploads;
    }
}

// An entry whose picture has not arrived yet holds an empty weak reference, so it counts as
// expired and is dropped too; get simply makes it again.
void TextureCache::prune() {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (it->second.picture.expired()) {
            if (it->second.id && it->second.id != white_) glDeleteTextures(1, &it->second.id);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
