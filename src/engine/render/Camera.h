#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Mat4.h"

namespace engine {

// Looks along the object's forward axis (+z turned by its rotation), in
// perspective or orthographically. Cameras draw in ascending depth; the
// first clears the screen to its background colour. With a target it
// follows behind it at followDistance and followHeight, easing towards that
// place at followDamping per second (0: at once) and looking at the target
// lookHeight above its origin. Fog blends distant surfaces into fogColor
// between fogStart and fogEnd.
class Camera final : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60;      // vertical, degrees
    float orthographicSize = 5;  // half the view's height, world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.55f, 0.8f, 0.95f, 1};
    int depth = 0;

    Ref<Transform> target;
    float followDistance = 9;
    float followHeight = 4.5f;
    float followDamping = 4;
    float lookHeight = 1.2f;

    bool fog = false;
    Color fogColor{0.75f, 0.87f, 0.96f, 1};
    float fogStart = 40;
    float fogEnd = 160;

    // The enabled camera tagged "MainCamera", else the first enabled camera.
    static Camera* main();

    Mat4 viewMatrix() const;
    Mat4 projectionMatrix(float aspect) const;

    static void fields(FieldSet<Camera>& f);

protected:
    void onEnable() override { snapped_ = false; }
    void lateUpdate() override;

private:
    void follow(float blend);
    bool snapped_ = false;
};

}  // namespace engine
