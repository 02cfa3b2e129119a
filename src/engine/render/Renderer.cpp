/*
 * Runs a frame in a fixed order: collect what is to be drawn, bring the glyph textures up to date,
 * draw the 3-D scene, then the UI over it. The passes share one texture cache and one set of
 * counters.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/gl/ScenePass.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/gl/UiPass.h"
#include "engine/ui/Screen.h"

namespace engine {

Renderer::Renderer()
    : textures_(std::make_unique<gl::TextureCache>()),
      scene_(std::make_unique<gl::ScenePass>()),
      ui_(std::make_unique<gl::UiPass>()) {}

Renderer::~Renderer() = default;

void Renderer::render() {
    const int width = Screen::width(), height = Screen::height();
    // Cleared before prepare(), which already counts into it.
    stats_ = {};
    prepare();
    glViewport(0, 0, width, height);
    scene_->draw(frame_.scene(), *textures_, stats_);
    ui_->draw(frame_.uiBatches(), width, height, *textures_, stats_);
    textures_->prune();
}

// Collecting comes first, because it places the glyphs that the texture cache then uploads.
void Renderer::prepare() {
    frame_.collect(Screen::width(), Screen::height());
    textures_->syncGlyphs(frame_.glyphs(), stats_);
}

std::vector<std::uint8_t> Renderer::readPixels() const {
    const int width = Screen::width(), height = Screen::height();
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> out(bottomUp.size());
    // GL returns the bottom row first, so the rows are reversed: with height 3, row 0 comes from
    // row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y)), row,
                    out.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    return out;
}

}  // namespace engine
