#pragma once
#include <vector>

#include "engine/render/Mat4.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureSource.h"
#include "engine/render/UiGeometry.h"

namespace engine {

class Light;

struct SceneLight {
    Vec3 toLight{0, 1, 0};  // unit vector towards the light
    Vec3 color{1, 1, 1};
    Vec3 ambient{0.4f, 0.4f, 0.4f};
    float shadowStrength = 0.45f;

    // The light's settings, or the default light when there is none.
    static SceneLight of(const Light* light);
};

struct CameraDraw {
    Mat4 viewProjection;
    Vec3 position;
    Color background;
    bool clearColor = false;  // the first camera clears the screen
    bool fog = false;
    Color fogColor;
    float fogStart = 0, fogEnd = 0;
};

struct MeshDraw {
    MeshKind mesh = MeshKind::Box;
    Mat4 model;
    Color color;
    TextureSource texture;
    UvRect uv{{0, 0}, {1, 1}};
};

struct ShadowVertex {
    Vec3 position;
    Vec2 uv;
    float alpha = 0;
};

// What the 3-D part of a frame draws: cameras in depth order, every active
// mesh renderer, and the blob shadows as triangles.
struct SceneFrame {
    std::vector<CameraDraw> cameras;
    std::vector<MeshDraw> meshes;
    std::vector<ShadowVertex> shadows;
    SceneLight light;
};

SceneFrame collectScene(float aspect);

// A soft dark patch on the ground (y = 0) under the mesh's footprint, turned
// with the object, fading as the object rises. Flat meshes and objects below
// the ground cast none.
void appendBlobShadow(std::vector<ShadowVertex>& out, const Mesh& mesh, const Mat4& model, float strength);

}  // namespace engine
