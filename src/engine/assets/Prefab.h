#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"

namespace engine {

class GameObject;

// An object tree described in JSON: a panel, a prefab, or (with
// "objects": [...]) a scene.
//   { "name", "tag", "active", "transform" | "rect": {fields},
//     "components": [{"type": "Name", "enabled": bool, field: value...}],
//     "children": [...] }
// References to objects of the same asset are "@path/of/names"; assets are
// referenced by resource path.
class Prefab {
public:
    // Objects nest at most this deep in a prefab or scene (the root is level
    // 1); deeper ones are left out with an error. The engine walks
    // hierarchies recursively, and the web build's stack is sized for this.
    static constexpr int kMaxDepth = 100;

    static std::shared_ptr<Prefab> fromAsset(const AssetBytes& bytes, std::string_view path);
    ~Prefab();

    // Builds the tree, fills the fields, resolves references, then attaches it
    // under parent (nullptr: the active scene) keeping its local layout and
    // runs its lifecycle. Errors are logged; the rest of the tree still loads.
    GameObject& instantiate(GameObject* parent = nullptr) const;
    // The root objects of a scene asset, into the active scene.
    void instantiateScene() const;
    const std::string& path() const;

private:
    struct Impl;
    explicit Prefab(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The game's shortcut: instantiate the prefab at a resource path.
GameObject* instantiate(std::string_view resourcePath, GameObject* parent = nullptr);

}  // namespace engine
