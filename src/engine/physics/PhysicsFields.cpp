/*
 * Describes the saved fields of the physics components by pairing a name string with a member
 * pointer, chained on one FieldSet. Each concrete collider first takes over the entries of
 * Collider through inherit and then appends those of its own shape. The registrations at the end
 * hand the concrete components to the registry; Collider is only a base here and gets no
 * registration.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

template <>
struct engine::EnumNames<engine::Axis> {
    static constexpr bool defined = true;
    static constexpr std::array<const char*, 3> names{"X", "Y", "Z"};
};

namespace engine {

// Velocities, pending forces and the body pointer are left out: they are running state, not
// settings.
void Rigidbody::fields(FieldSet<Rigidbody>& f) {
    f.field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("useGravity", &Rigidbody::useGravity);
}

// An entry added here reaches all five collider kinds below through inherit, with no change to
// their own lists.
void Collider::fields(FieldSet<Collider>& f) {
    f.field("isTrigger", &Collider::isTrigger).field("center", &Collider::center).field("layer", &Collider::layer);
}

void BoxCollider::fields(FieldSet<BoxCollider>& f) { f.inherit<Collider>().field("size", &BoxCollider::size); }

void SphereCollider::fields(FieldSet<SphereCollider>& f) {
    f.inherit<Collider>().field("radius", &SphereCollider::radius);
}

void CapsuleCollider::fields(FieldSet<CapsuleCollider>& f) {
    f.inherit<Collider>()
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
}

void MeshCollider::fields(FieldSet<MeshCollider>& f) {
    f.inherit<Collider>().field("vertices", &MeshCollider::vertices);
}

void HeightFieldCollider::fields(FieldSet<HeightFieldCollider>& f) {
    f.inherit<Collider>()
        .field("width", &HeightFieldCollider::width)
        .field("depth", &HeightFieldCollider::depth)
        .field("size", &HeightFieldCollider::size)
        .field("heights", &HeightFieldCollider::heights);
}

ENGINE_REGISTER_COMPONENT(Rigidbody);
ENGINE_REGISTER_COMPONENT(BoxCollider);
ENGINE_REGISTER_COMPONENT(SphereCollider);
ENGINE_REGISTER_COMPONENT(CapsuleCollider);
ENGINE_REGISTER_COMPONENT(MeshCollider);
ENGINE_REGISTER_COMPONENT(HeightFieldCollider);

}  // namespace engine
