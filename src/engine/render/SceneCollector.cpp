/*
 * Gathers the 3-D part of a frame as plain data. One walk over the objects finds cameras, mesh
 * renderers and a light; the light is settled first, since its shadow strength goes into the
 * shadows. Cameras follow, and then each mesh, with a ground shadow if it casts one. Shadows are
 * ready triangles in world space, so they need no matrix of their own.
 */
#include "engine/render/SceneCollector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace engine {
namespace {

constexpr float kShadowFadeHeight = 4;     // the shadow is gone this far above the ground
constexpr float kShadowSpread = 1.25f;     // the soft edge reaches beyond the footprint
constexpr float kShadowLift = 0.02f;       // above the ground, so it never sinks into it
constexpr float kFlat = 0.01f;

Vec3 rgb(Color c) { return {c.r, c.g, c.b}; }

}  // namespace

SceneLight SceneLight::of(const Light* light) {
    if (!light) return {normalized({0.3f, 0.85f, -0.45f}), {0.8f, 0.78f, 0.74f},
                        {0.45f, 0.48f, 0.55f}, 0.45f};
    // The light's direction is the way it shines; shading wants the way back to it.
    return {-light->direction(), rgb(light->color) * light->intensity, rgb(light->ambientColor), light->shadowStrength};
}

// Works from the mesh's bounding box, not its triangles: the height comes from the eight moved
// corners, the patch from the box's centre and half sides.
void appendBlobShadow(std::vector<ShadowVertex>& out, const Mesh& mesh, const Mat4& model, float strength) {
    const Vec3 lo = mesh.boundsMin(), hi = mesh.boundsMax();
    if (hi.y - lo.y < kFlat) return;
    float bottom = model.transformPoint(lo).y, top = bottom;
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks low or high on one axis, so 0 to 7 visits every corner; a turned box
        // can have any of them lowest.
        const float y = model.transformPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}).y;
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    // With strength 0.45 and the lowest corner at height 1, alpha is 0.45 * (1 - 1/4) = 0.3375.
    // The clamp keeps a partly sunk object at full strength.
    const float alpha = strength * std::clamp(1 - bottom / kShadowFadeHeight, 0.0f, 1.0f);
    if (top <= 0 || alpha <= 0) return;
    const Vec3 centre = model.transformPoint((lo + hi) / 2);
    auto flat = [](Vec3 v) { return Vec3{v.x, 0, v.z}; };
    // The half sides, turned with the model and then pressed flat. An unturned box one unit wide
    // reaches 0.5 * 1.25 = 0.625 from its centre.
    const Vec3 ax = flat(model.transformDirection({(hi.x - lo.x) / 2 * kShadowSpread, 0, 0}));
    const Vec3 az = flat(model.transformDirection({0, 0, (hi.z - lo.z) / 2 * kShadowSpread}));
    const Vec3 g{centre.x, kShadowLift, centre.z};
    const ShadowVertex a{g - ax - az, {0, 0}, alpha}, b{g + ax - az, {1, 0}, alpha};
    const ShadowVertex c{g + ax + az, {1, 1}, alpha}, d{g - ax + az, {0, 1}, alpha};
    out.insert(out.end(), {a, b, c, a, c, d});
}

SceneFrame collectScene(float aspect) {
    // One walk over the active objects for all three kinds (lists of each
    // by type would walk the scene three times).
    std::vector<const Camera*> cameras;
    std::vector<const MeshRenderer*> renderers;
    const Light* light = nullptr;
    GameObject::forEach(false, [&](GameObject& o) {
        for (const auto& component : o.components()) {
            if (!component->enabled()) continue;
            // The first enabled light met in the walk wins; later ones are ignored.
            if (const auto* c = componentAs<Camera>(component.get())) cameras.push_back(c);
            else if (const auto* r = componentAs<MeshRenderer>(component.get())) renderers.push_back(r);
            else if (const auto* l = componentAs<Light>(component.get()); l && !light) light = l;
        }
    });
    SceneFrame frame;
    frame.light = SceneLight::of(light);

    // Stable, so cameras of equal depth keep the order of the walk.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // frame.cameras is still empty while the first entry is built, which gives the clearing to
    // that camera alone.
    for (const Camera* c : cameras)
        frame.cameras.push_back({c->projectionMatrix(aspect) * c->viewMatrix(), c->transform().position(),
                                 c->backgroundColor, frame.cameras.empty(), c->fog, c->fogColor, c->fogStart,
                                 c->fogEnd});
    // Without a camera no mesh could be seen, so the meshes and shadows are skipped.
    if (frame.cameras.empty()) return frame;

    for (const MeshRenderer* r : renderers) {
        const Transform& t = r->transform();
        MeshDraw draw{r->mesh, Mat4::trs(t.position(), t.rotation(), t.lossyScale()), r->color, TextureSource::white()};
        if (r->texture) {
            draw.texture = TextureSource::of(r->texture);
            draw.uv = uvRectOf(*r->texture);
        }
        if (r->castShadows) appendBlobShadow(frame.shadows, meshOf(r->mesh), draw.model, frame.light.shadowStrength);
        frame.meshes.push_back(std::move(draw));
    }
    return frame;
}

}  // namespace engine
