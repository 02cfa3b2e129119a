/*
 * Draws a list of UI batches in order with one shader program. The meshes are first joined into
 * one vertex and one index buffer, uploaded once, and then each batch is drawn from its own range
 * with its own texture and clip. Colours are premultiplied from the vertex shader through to the
 * blend function. The scissor test and the vertex arrays are switched off at the end, while
 * blending stays on and depth testing and culling stay off for whatever draws next.
 */
#include "engine/render/gl/UiPass.h"

#include <cmath>
#include <cstddef>

#include "engine/render/Mat4.h"
#include "engine/render/gl/TextureCache.h"

namespace engine::gl {
namespace {

const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform mat4 uProjection;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
})";

// Both factors are premultiplied, so their product is too, as the blend function in draw expects.
const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTexture, vUv) * vColor;
})";

// While a buffer is bound, GL reads its pointer arguments as byte offsets into that buffer.
void* offset(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }

}  // namespace

// The order of the names matters: draw feeds position, uv and colour to attributes 0, 1 and 2.
UiPass::UiPass() : program_(kVertexShader, kFragmentShader, {"aPosition", "aUv", "aColor"}) {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
}

UiPass::~UiPass() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void UiPass::draw(const std::vector<UiBatch>& batches, int width, int height, TextureCache& textures,
                  RenderStats& stats) {
    stats.uiBatches += static_cast<int>(batches.size());
    if (batches.empty() || !program_.valid()) return;
    if (projection_ < 0) {  // asked at the first draw, once the program is linked
        projection_ = program_.uniform("uProjection");
        texture_ = program_.uniform("uTexture");
    }
    // Clearing keeps the capacity, so later frames seldom need to allocate.
    vertices_.clear();
    indices_.clear();
    for (const UiBatch& b : batches) {
        vertices_.insert(vertices_.end(), b.mesh.vertices.begin(), b.mesh.vertices.end());
        indices_.insert(indices_.end(), b.mesh.indices.begin(), b.mesh.indices.end());
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint16_t)),
                 indices_.data(), GL_STREAM_DRAW);

    program_.use();
    const Mat4 projection = Mat4::pixels(static_cast<float>(width), static_cast<float>(height));
    glUniformMatrix4fv(projection_, 1, GL_FALSE, projection.m.data());
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // premultiplied colours keep the surface's alpha right
    for (GLuint i = 0; i < 3; ++i) glEnableVertexAttribArray(i);

    std::size_t firstVertex = 0, firstIndex = 0;
    for (const UiBatch& b : batches) {
        // Indices are copied unchanged and count from their own batch's first vertex, so the
        // attribute pointers move instead. After a batch of 4 vertices and 6 indices, the next one
        // starts 4 * sizeof(UiVertex) bytes into the vertices and 12 bytes into the indices.
        const std::size_t base = firstVertex * sizeof(UiVertex);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), offset(base + offsetof(UiVertex, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), offset(base + offsetof(UiVertex, uv)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex), offset(base + offsetof(UiVertex, color)));
        if (b.clip) {
            glEnable(GL_SCISSOR_TEST);
            // Rounding outwards keeps partly covered pixels: a clip from 10.4 to 20.2 becomes 10
            // to 21, a width of 11.
            const GLint x0 = static_cast<GLint>(std::floor(b.clip->x)), y0 = static_cast<GLint>(std::floor(b.clip->y));
            const GLint x1 = static_cast<GLint>(std::ceil(b.clip->max().x)), y1 = static_cast<GLint>(std::ceil(b.clip->max().y));
            glScissor(x0, y0, x1 - x0, y1 - y0);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The lookup may upload and so bind another texture, which is why the bind comes after it.
        if (const GLuint texture = textures.get(b.texture, stats)) {
            glBindTexture(GL_TEXTURE_2D, texture);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.mesh.indices.size()), GL_UNSIGNED_SHORT,
                           offset(firstIndex * sizeof(std::uint16_t)));
            ++stats.drawCalls;
        }
        // The offsets advance for a skipped batch as well, since its mesh is in the buffers.
        firstVertex += b.mesh.vertices.size();
        firstIndex += b.mesh.indices.size();
    }
    glDisable(GL_SCISSOR_TEST);
    for (GLuint i = 0; i < 3; ++i) glDisableVertexAttribArray(i);
}

}  // namespace engine::gl
