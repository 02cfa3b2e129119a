/*
 * Creates the single registry on first use, so registrations in other files can reach it during
 * start-up in whatever order they run.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/core/Transform.h"

namespace engine {

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry r;
    return r;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

}  // namespace engine
