#pragma once
#include <GLES2/gl2.h>

#include <vector>

#include "engine/render/RenderStats.h"
#include "engine/render/UiBatcher.h"
#include "engine/render/gl/GlProgram.h"

namespace engine::gl {

class TextureCache;

// Draws UI batches over the frame: blended, no depth, one call a batch, a
// scissor rectangle for clipped batches.
class UiPass {
public:
    UiPass();
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    void draw(const std::vector<UiBatch>& batches, int width, int height, TextureCache& textures, RenderStats& stats);

private:
    GlProgram program_;
    GLint projection_ = -1, texture_ = -1;
    GLuint vertexBuffer_ = 0, indexBuffer_ = 0;
    std::vector<UiVertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

}  // namespace engine::gl
