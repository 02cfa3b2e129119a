/*
 * Turns parsed JSON into GameObject trees. A Prefab keeps its document, and each instantiation
 * runs a fresh TreeBuilder over it: build creates detached objects recursively and fills their
 * fields, resolve then connects the references gathered in the shared FieldContext, and attach
 * comes last. That order matters, because a reference may name an object that is built later than
 * the field holding it. Bad input is logged against the current object path and skipped, so one
 * faulty node doesn't stop its siblings.
 */
#include "engine/assets/Prefab.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

struct Prefab::Impl {
    std::string path;
    Json doc;
};

namespace {

class TreeBuilder {
public:
    explicit TreeBuilder(const std::string& asset) : ctx_(asset) {}

    // Children of a layout rectangle are layout rectangles too, "rect" or not.
    std::unique_ptr<GameObject> build(const Json& node, const std::string& parentPath, bool parentIsRect = false,
                                      int depth = 1) {
        // The root has depth 1, so level 100 is still built and level 101 is refused. This node's
        // name hasn't been read yet, so the error is reported against the parent.
        if (depth > Prefab::kMaxDepth) {
            ctx_.objectPath = parentPath;
            ctx_.error("objects nest deeper than " + std::to_string(Prefab::kMaxDepth) + " levels; the deeper ones are left out");
            return nullptr;
        }
        if (!node.is_object()) {
            ctx_.objectPath = parentPath;
            ctx_.error("an object must be a JSON object");
            return nullptr;
        }
        std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "GameObject";
        // A "Button" under "Panel/Row" gets the path "Panel/Row/Button"; a root's path is just its
        // name.
        ctx_.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
        // A copy, because building children overwrites ctx_.objectPath while this call still needs
        // its own path.
        const std::string objectPath = ctx_.objectPath;

        const bool isRect = parentIsRect || node.contains("rect");
        const char* transformType = isRect ? "RectTransform" : "Transform";
        const ComponentType* tt = ComponentRegistry::instance().find(transformType);
        std::unique_ptr<Transform> transform;
        // The registry hands out a component of general type; release passes ownership to the
        // Transform pointer. The cast relies on both type names being registered with classes
        // derived from Transform.
        if (tt) transform.reset(static_cast<Transform*>(tt->create().release()));
        else ctx_.error(std::string("component type \"") + transformType + "\" is not available");
        auto object = GameObject::makeDetached(name, std::move(transform));

        for (auto& [key, value] : node.items()) {
            ctx_.objectPath = objectPath;
            // The name is already used above. Components and children wait until after the loop,
            // so tag, active state and transform fields are applied first wherever they stand in
            // the JSON.
            if (key == "name" || key == "components" || key == "children") continue;
            if (key == "tag") {
                if (value.is_string()) object->setTag(value.get<std::string>());
                else ctx_.error("\"tag\" must be a string");
            } else if (key == "active") {
                if (value.is_boolean()) object->setActive(value.get<bool>());
                else ctx_.error("\"active\" must be true or false");
            } else if (key == "transform" || key == "rect") {
                // Both keys fill the same transform; which class it has was decided above by
                // isRect. Without a registered type there is no field table, and that error is
                // already logged.
                if (tt) fill(*tt, &object->transform(), value);
            } else {
                ctx_.error("unknown key \"" + key + "\"");
            }
        }
        if (node.contains("components")) {
            const Json& list = node["components"];
            if (!list.is_array()) ctx_.error("\"components\" must be an array");
            else
                for (const Json& c : list) addComponent(*object, c, objectPath);
        }
        // A child that can't be built comes back null and is skipped, while the rest of the list
        // goes on. Passing isRect down makes the whole subtree use RectTransform.
        if (node.contains("children")) {
            const Json& list = node["children"];
            if (!list.is_array()) ctx_.error("\"children\" must be an array");
            else
                for (const Json& c : list)
                    if (auto child = build(c, objectPath, isRect, depth + 1)) GameObject::attach(std::move(child), object.get());
        }
        return object;
    }

    // Runs once after all roots are built and while they are alive, since the deferred entries
    // point into their components. A failed entry is logged and the others still get assigned.
    void resolve(const std::vector<GameObject*>& roots) {
        for (auto& d : ctx_.deferred()) {
            ctx_.objectPath = d.objectPath;
            GameObject* target = find(roots, d.path);
            if (!target) ctx_.error("field \"" + d.field + "\": no object at \"@" + d.path + "\"");
            else if (!d.assign(d.target, target))
                ctx_.error("field \"" + d.field + "\": \"@" + d.path + "\" has no component of the field's type");
        }
    }

    FieldContext& context() { return ctx_; }

private:
    void fill(const ComponentType& type, void* target, const Json& fields) {
        if (!fields.is_object()) {
            ctx_.error("the fields of " + type.name + " must be a JSON object");
            return;
        }
        for (auto& [key, value] : fields.items()) decodeNamedField(type.fields(), target, key, value, ctx_);
    }

    void addComponent(GameObject& object, const Json& c, const std::string& objectPath) {
        ctx_.objectPath = objectPath;
        // The order of the tests matters: reading a missing key from a const JSON value is
        // undefined behaviour, so contains must come before the lookup.
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            ctx_.error("a component needs a \"type\" name");
            return;
        }
        const std::string typeName = c["type"].get<std::string>();
        const ComponentType* type = ComponentRegistry::instance().find(typeName);
        if (!type) {
            ctx_.error("unknown component type \"" + typeName + "\"");
            return;
        }
        // The object owns the component before its fields are decoded, so a deferred reference can
        // keep its address as a target.
        Component& component = object.addComponent(type->create());
        // While the fields are decoded the context carries the component's type name; it is
        // cleared afterwards so that later errors of this object don't carry it.
        ctx_.field = typeName;
        for (auto& [key, value] : c.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                if (value.is_boolean()) component.setEnabled(value.get<bool>());
                else ctx_.error("\"enabled\" must be true or false");
                continue;
            }
            decodeNamedField(type->fields(), &component, key, value, ctx_);
        }
        ctx_.field.clear();
    }

    // Each name of the path is a descendant of the one before; the first may
    // also be a root. "/" is the first root.
    static GameObject* find(const std::vector<GameObject*>& roots, const std::string& path) {
        if (path == "/") return roots.empty() ? nullptr : roots.front();
        std::string_view rest = path;
        std::string_view first = rest.substr(0, rest.find('/'));
        // "Panel/Row/Icon" splits into "Panel" and "Row/Icon". A single name such as "Panel"
        // leaves rest empty, and the object found for it is the answer.
        rest = first.size() < rest.size() ? rest.substr(first.size() + 1) : std::string_view{};
        // Roots are tried in order, and a root's own name wins over a descendant of the same name.
        // Each root offers one starting object; if the remaining path fails below it, the search
        // moves to the next root.
        for (GameObject* r : roots) {
            GameObject* at = r->name() == first ? r : r->findDescendant(first);
            if (!at) continue;
            if (rest.empty()) return at;
            if (GameObject* found = at->findPath(rest)) return found;
        }
        return nullptr;
    }

    FieldContext ctx_;
};

}  // namespace

std::shared_ptr<Prefab> Prefab::fromAsset(const AssetBytes& bytes, std::string_view path) {
    auto impl = std::make_unique<Impl>();
    impl->path = std::string(path);
    impl->doc = parseJson(bytes.data);
    // Valid JSON of another kind, such as an array or a number, is refused as well, so the other
    // methods can rely on an object document.
    if (impl->doc.is_discarded() || !impl->doc.is_object()) {
        Log::error("asset \"" + impl->path + "\" is not a JSON object");
        return nullptr;
    }
    // The constructor is private, so std::make_shared couldn't call it.
    return std::shared_ptr<Prefab>(new Prefab(std::move(impl)));
}

Prefab::Prefab(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete; unique_ptr can't delete an incomplete type.
Prefab::~Prefab() = default;
const std::string& Prefab::path() const { return impl_->path; }

GameObject& Prefab::instantiate(GameObject* parent) const {
    TreeBuilder builder(impl_->path);
    auto root = builder.build(impl_->doc, "");
    if (!root) root = GameObject::makeDetached("GameObject");
    // References must be set before attach starts the lifecycle, so that component code already
    // finds its targets.
    builder.resolve({root.get()});
    return GameObject::attach(std::move(root), parent);
}

void Prefab::instantiateScene() const {
    TreeBuilder builder(impl_->path);
    // The conditional yields a temporary copy of the array, which the const reference keeps alive
    // to the end of the function. A missing key gives a null value and so ends in the error below.
    const Json& objects = impl_->doc.contains("objects") ? impl_->doc["objects"] : Json();
    if (!objects.is_array()) {
        builder.context().error("a scene needs \"objects\": [...]");
        return;
    }
    // All roots are built before any reference is resolved, so an object in the first root can
    // refer to one in the last.
    std::vector<std::unique_ptr<GameObject>> roots;
    for (const Json& node : objects)
        if (auto o = builder.build(node, "")) roots.push_back(std::move(o));
    // Plain pointers for the lookup; ownership stays in roots until attach takes it.
    std::vector<GameObject*> raw;
    for (auto& r : roots) raw.push_back(r.get());
    builder.resolve(raw);
    for (auto& r : roots) GameObject::attach(std::move(r), nullptr);
}

// Gives nullptr when the asset can't be loaded, so callers must check the result.
GameObject* instantiate(std::string_view resourcePath, GameObject* parent) {
    auto prefab = Resources::load<Prefab>(resourcePath);
    return prefab ? &prefab->instantiate(parent) : nullptr;
}

}  // namespace engine
