/*
 * Holds one shared copy of each built-in mesh and lists the fields of the mesh component for the
 * asset code.
 */
#include "engine/render/MeshRenderer.h"

#include <array>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/VehicleModels.h"

namespace engine {

const Mesh& meshOf(MeshKind kind) {
    // In the order of MeshKind, whose value is the index: Ramp is 2 and picks shapes::ramp().
    static const std::array<Mesh, 7> meshes{shapes::box(),   shapes::cylinder(),  shapes::ramp(), shapes::plane(),
                                            shapes::truck(), shapes::truckBody(), shapes::wheel()};
    return meshes[static_cast<std::size_t>(kind)];
}

void MeshRenderer::fields(FieldSet<MeshRenderer>& f) {
    f.field("mesh", &MeshRenderer::mesh)
        .field("color", &MeshRenderer::color)
        .field("texture", &MeshRenderer::texture)
        .field("castShadows", &MeshRenderer::castShadows);
}

ENGINE_REGISTER_COMPONENT(MeshRenderer);

}  // namespace engine
