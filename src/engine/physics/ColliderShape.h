#pragma once
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace engine {

// A collider's Bullet shape, placed in its object's space.
struct ColliderShape {
    std::vector<float> heights;  // a height field's samples: Bullet reads them in place
    std::unique_ptr<btCollisionShape> shape;
    btVector3 offset{0, 0, 0};  // of the shape's centre from the object's origin, scaled
};

}  // namespace engine
