#pragma once
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // of the object hit, if it has one
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
    GameObject& gameObject() const;
};

// The physics of the loaded scenes, for game code. Each scene has a world of
// its own, stepped every fixed step (0.02 s of game time, so it follows the
// time scale); queries look at every loaded scene.
struct Physics {
    static constexpr std::uint32_t kAllLayers = ~std::uint32_t{0};
    static constexpr float kMaxRayDistance = 100000;

    // The nearest collider along the ray on a layer of the mask. Triggers are
    // passed through unless hitTriggers; a zero or non-finite ray hits nothing.
    static std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kMaxRayDistance,
                                             std::uint32_t layerMask = kAllLayers, bool hitTriggers = false);
    static Vec3 gravity();
    static void setGravity(Vec3 gravity);
    // Layers 0..31; every pair collides until told otherwise.
    static void ignoreLayerCollision(int a, int b, bool ignore = true);
    static bool getIgnoreLayerCollision(int a, int b);
};

}  // namespace engine
