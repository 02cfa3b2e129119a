/*
 * Draws the meshes and blob shadows of a frame once per camera, after clearing what that camera
 * needs cleared. Programs and shadow resources are made on first need by ready(), and each mesh
 * kind is uploaded once, when first drawn. Meshes go first because the shadows are blended over
 * them and tested against their depth. Both passes depend on GL state that draw() sets up and that
 * each pass puts back.
 */
#include "engine/render/gl/ScenePass.h"

#include <cstddef>

#include "engine/render/BlobShadowTexture.h"
#include "engine/render/gl/TextureCache.h"

namespace engine::gl {
namespace {

// The colour's alpha is no opacity but the weight of the object's tint: at 0 the vertex colour
// stays, at 1 it is multiplied by uTint. A white vertex with weight 0.35 and a pure red tint gives
// (1, 0.65, 0.65).
const char* kMeshVertexShader = R"(
attribute vec3 aPosition;
attribute vec3 aNormal;
attribute vec2 aUv;
attribute vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uUvRect;
uniform vec3 uTint;
varying vec3 vNormal;
varying vec2 vUv;
varying vec3 vColor;
varying vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vUv = uUvRect.xy + aUv * uUvRect.zw;
    vColor = aColor.rgb * mix(vec3(1.0), uTint, aColor.a);
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
})";

// The normal is normalised again here because interpolation between vertices shortens it. Fog is
// mixed in after lighting, so distant surfaces end up in the plain fog colour.
const char* kMeshFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform vec3 uCameraPosition;
varying vec3 vNormal;
varying vec2 vUv;
varying vec3 vColor;
varying vec3 vWorld;
void main() {
    float diffuse = max(dot(normalize(vNormal), uToLight), 0.0);
    vec3 lit = texture2D(uTexture, vUv).rgb * vColor * (uAmbient + uLightColor * diffuse);
    // Per pixel: a large ground quad has its corners far away.
    float fog = uFog.z * clamp((distance(vWorld, uCameraPosition) - uFog.x) * uFog.y, 0.0, 1.0);
    gl_FragColor = vec4(mix(lit, uFogColor, fog), 1.0);
})";

// Positions are in world space already, so there is no model matrix. Fog fades the shadow's alpha
// instead of mixing in a colour, so a shadow disappears where the ground does and never darkens
// the fog.
const char* kShadowVertexShader = R"(
attribute vec3 aPosition;
attribute vec2 aUv;
attribute float aAlpha;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uFog;
varying vec2 vUv;
varying float vAlpha;
void main() {
    float fog = uFog.z * clamp((distance(aPosition, uCameraPosition) - uFog.x) * uFog.y, 0.0, 1.0);
    vUv = aUv;
    vAlpha = aAlpha * (1.0 - fog);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
})";

// The blob is uploaded as a GL_ALPHA texture, so its shape is read from the alpha channel.
const char* kShadowFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying float vAlpha;
void main() {
    gl_FragColor = vec4(0.0, 0.0, 0.0, texture2D(uTexture, vUv).a * vAlpha);
})";

// With a buffer bound, GL takes the pointer argument of glVertexAttribPointer as a byte offset
// into that buffer.
void* offset(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }

// Sets the uniforms both programs share; the program must be in use already, since glUniform calls
// act on the current one.
void setFog(const GlProgram& program, const CameraDraw& camera) {
    const float range = camera.fogEnd - camera.fogStart;
    // Sends start, inverse range and an on/off factor. Fog from 20 to 70 gives 0.02, so a distance
    // of 45 is half fogged. An empty or reversed range gets a huge slope, which makes a hard edge
    // at the start distance.
    glUniform3f(program.uniform("uFog"), camera.fogStart, range > 0 ? 1 / range : 1e6f, camera.fog ? 1.0f : 0.0f);
    glUniform3f(program.uniform("uCameraPosition"), camera.position.x, camera.position.y, camera.position.z);
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE, camera.viewProjection.m.data());
}

}  // namespace

ScenePass::ScenePass() = default;

// Deletes GL objects, so the context must still be current. The programs delete their own in their
// destructors.
ScenePass::~ScenePass() {
    for (MeshBuffers& b : meshes_) {
        if (b.vertices) glDeleteBuffers(1, &b.vertices);
        if (b.indices) glDeleteBuffers(1, &b.indices);
    }
    if (shadowBuffer_) glDeleteBuffers(1, &shadowBuffer_);
    if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
}

// Built when a frame first has something 3-D: a start that shows only
// canvases compiles none of it.
bool ScenePass::ready() {
    if (!meshProgram_) {
        // The order of the names fixes attribute locations 0 to 3, which drawMeshes uses as bare
        // numbers; the shadow program's three names pair with drawShadows the same way.
        meshProgram_ = std::make_unique<GlProgram>(kMeshVertexShader, kMeshFragmentShader,
                                                   std::initializer_list<const char*>{"aPosition", "aNormal", "aUv", "aColor"});
        shadowProgram_ = std::make_unique<GlProgram>(kShadowVertexShader, kShadowFragmentShader,
                                                     std::initializer_list<const char*>{"aPosition", "aUv", "aAlpha"});
        glGenBuffers(1, &shadowBuffer_);
        const auto blob = blobShadowTexture(kBlobShadowSize);
        shadowTexture_ = createTexture(GL_ALPHA, kBlobShadowSize, kBlobShadowSize, blob.data());
    }
    // Both programs are created before either is asked for its status, because the question can
    // wait for the compiler. If one failed, nothing 3-D is drawn, but the cameras still clear.
    return meshProgram_->valid() && shadowProgram_->valid();
}

const ScenePass::MeshBuffers& ScenePass::buffers(MeshKind kind) {
    MeshBuffers& b = meshes_[static_cast<std::size_t>(kind)];
    // A buffer name other than 0 marks the kind as uploaded, so later changes to the mesh would
    // not reach the GPU.
    if (b.vertices) return b;
    const Mesh& mesh = meshOf(kind);
    glGenBuffers(1, &b.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, b.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &b.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    b.count = static_cast<GLsizei>(mesh.indices.size());
    return b;
}

void ScenePass::draw(const SceneFrame& frame, TextureCache& textures, RenderStats& stats) {
    // glClear obeys the scissor box and the depth mask, so state left by earlier drawing could
    // otherwise restrict the clear.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (frame.cameras.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    for (const CameraDraw& camera : frame.cameras) {
        if (camera.clearColor) {
            glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
            // This camera draws over the picture so far; clearing depth keeps the earlier camera's
            // meshes from hiding its own.
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        // ready() is tested last, so a frame without meshes and shadows does not trigger the
        // compiling.
        if ((frame.meshes.empty() && frame.shadows.empty()) || !ready()) continue;
        drawMeshes(frame, camera, textures, stats);
        drawShadows(frame, camera, stats);
    }
}

void ScenePass::drawMeshes(const SceneFrame& frame, const CameraDraw& camera, TextureCache& textures,
                           RenderStats& stats) {
    const GlProgram& p = *meshProgram_;
    p.use();
    setFog(p, camera);
    const SceneLight& light = frame.light;
    glUniform3f(p.uniform("uToLight"), light.toLight.x, light.toLight.y, light.toLight.z);
    glUniform3f(p.uniform("uLightColor"), light.color.x, light.color.y, light.color.z);
    glUniform3f(p.uniform("uAmbient"), light.ambient.x, light.ambient.y, light.ambient.z);
    glUniform3f(p.uniform("uFogColor"), camera.fogColor.r, camera.fogColor.g, camera.fogColor.b);
    glUniform1i(p.uniform("uTexture"), 0);
    // These four change with every mesh, so their locations are looked up once before the loop.
    const GLint model = p.uniform("uModel"), normals = p.uniform("uNormalMatrix"), uvRect = p.uniform("uUvRect"),
                tint = p.uniform("uTint");

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Meshes wind clockwise seen from outside once the view mirrors z.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glActiveTexture(GL_TEXTURE0);
    for (GLuint i = 0; i < 4; ++i) glEnableVertexAttribArray(i);
    for (const MeshDraw& d : frame.meshes) {
        const GLuint texture = textures.get(d.texture, stats);
        // Without a texture the mesh is left out of this draw; the cache is asked again the next
        // time.
        if (!texture) continue;
        const MeshBuffers& b = buffers(d.mesh);
        glBindBuffer(GL_ARRAY_BUFFER, b.vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
        // Attribute pointers refer to the buffer bound at the time of the call, so they are set
        // again after each bind.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), offset(offsetof(MeshVertex, position)));
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), offset(offsetof(MeshVertex, normal)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), offset(offsetof(MeshVertex, uv)));
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), offset(offsetof(MeshVertex, color)));
        glUniformMatrix4fv(model, 1, GL_FALSE, d.model.m.data());
        glUniformMatrix3fv(normals, 1, GL_FALSE, normalMatrix(d.model).data());
        // The shader wants a corner and a size. The height may be negative, since v can fall from
        // min to max, and the mapping still holds.
        glUniform4f(uvRect, d.uv.min.x, d.uv.min.y, d.uv.max.x - d.uv.min.x, d.uv.max.y - d.uv.min.y);
        glUniform3f(tint, d.color.r, d.color.g, d.color.b);
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawElements(GL_TRIANGLES, b.count, GL_UNSIGNED_SHORT, nullptr);
        ++stats.drawCalls;
        ++stats.meshes;
    }
    // Enabled arrays are global state in GLES2; left on, they would carry over into draws that use
    // fewer attributes.
    for (GLuint i = 0; i < 4; ++i) glDisableVertexAttribArray(i);
    glDisable(GL_CULL_FACE);
}

void ScenePass::drawShadows(const SceneFrame& frame, const CameraDraw& camera, RenderStats& stats) {
    if (frame.shadows.empty()) return;
    const GlProgram& p = *shadowProgram_;
    p.use();
    setFog(p, camera);
    glUniform1i(p.uniform("uTexture"), 0);
    glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer_);
    // Uploaded anew for each camera, replacing the previous contents of the one shared buffer.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.shadows.size() * sizeof(ShadowVertex)),
                 frame.shadows.data(), GL_STREAM_DRAW);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ShadowVertex), offset(offsetof(ShadowVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ShadowVertex), offset(offsetof(ShadowVertex, uv)));
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(ShadowVertex), offset(offsetof(ShadowVertex, alpha)));
    for (GLuint i = 0; i < 3; ++i) glEnableVertexAttribArray(i);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);  // shadows darken what is there; they hide nothing
    glEnable(GL_BLEND);
    // The source is black, so only the destination's factor matters: a shadow alpha of 0.4 leaves
    // 60 percent of the colour beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(frame.shadows.size()));
    ++stats.drawCalls;
    // A shadow is two separate triangles, six vertices, so 18 vertices count as 3 shadows.
    stats.shadows += static_cast<int>(frame.shadows.size() / 6);
    for (GLuint i = 0; i < 3; ++i) glDisableVertexAttribArray(i);
    // The next camera's depth clear would do nothing with the mask off, as draw() turns it on only
    // once, before its loop.
    glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
