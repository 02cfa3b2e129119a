#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/FrameCollector.h"
#include "engine/render/RenderStats.h"

namespace engine {

namespace gl {
class ScenePass;
class TextureCache;
class UiPass;
}  // namespace gl

// Draws the current engine's frame with OpenGL ES 2 / WebGL 1 calls: the
// cameras' 3-D view, then every active canvas on top. Front ends link the
// engine_render target, create a Renderer once their GL context is current
// (it needs a depth buffer), call render() after each Engine::tick before
// swapping buffers, and destroy it before the context. Headless programs
// never link it. The drawing surface is Screen's size.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void render();
    // What render() would draw collected, and its texts' glyphs drawn into
    // the glyph atlas, without drawing: a front end that must wait before
    // its first frame does this work meanwhile.
    void prepare();
    const RenderStats& stats() const { return stats_; }

    // The surface's pixels as RGBA rows from the top (screenshots, tests).
    std::vector<std::uint8_t> readPixels() const;

private:
    std::unique_ptr<gl::TextureCache> textures_;
    std::unique_ptr<gl::ScenePass> scene_;
    std::unique_ptr<gl::UiPass> ui_;
    FrameCollector frame_;
    RenderStats stats_;
};

}  // namespace engine
