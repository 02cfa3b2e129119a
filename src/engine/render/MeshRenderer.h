#pragma once
#include <memory>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class MeshKind { Box, Cylinder, Ramp, Plane, Truck, TruckBody, Wheel };

template <>
struct EnumNames<MeshKind> {
    static constexpr bool defined = true;
    static constexpr const char* names[] = {"Box", "Cylinder", "Ramp", "Plane", "Truck", "TruckBody", "Wheel"};
};

// The shared mesh of a kind, built on first use.
const Mesh& meshOf(MeshKind kind);

// Draws one of the built-in meshes at the object's transform, in a colour
// and optionally with a picture mapped over each face. Solid objects cast a
// blob shadow onto the ground (y = 0).
class MeshRenderer final : public Component {
public:
    MeshKind mesh = MeshKind::Box;
    Color color;
    std::shared_ptr<const Sprite> texture;
    bool castShadows = true;

    static void fields(FieldSet<MeshRenderer>& f);
};

}  // namespace engine
