#pragma once
#include <GLES2/gl2.h>

#include <array>
#include <memory>

#include "engine/render/RenderStats.h"
#include "engine/render/SceneCollector.h"
#include "engine/render/gl/GlProgram.h"

namespace engine::gl {

class TextureCache;

// Draws the 3-D part of a frame for each camera: meshes lit by the sun and
// ambient light, with fog, then the blob shadows in one blended call. Without
// a camera it only clears the screen.
class ScenePass {
public:
    ScenePass();
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    void draw(const SceneFrame& frame, TextureCache& textures, RenderStats& stats);

private:
    struct MeshBuffers {
        GLuint vertices = 0, indices = 0;
        GLsizei count = 0;
    };
    bool ready();
    const MeshBuffers& buffers(MeshKind kind);
    void drawMeshes(const SceneFrame& frame, const CameraDraw& camera, TextureCache& textures, RenderStats& stats);
    void drawShadows(const SceneFrame& frame, const CameraDraw& camera, RenderStats& stats);

    std::unique_ptr<GlProgram> meshProgram_, shadowProgram_;
    std::array<MeshBuffers, 7> meshes_{};
    GLuint shadowBuffer_ = 0, shadowTexture_ = 0;
};

}  // namespace engine::gl
