#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/FieldSet.h"

namespace engine {

// Plain function pointers: registering a type at start-up builds nothing, and
// a type's field table is made the first time an asset fills one (on the web
// every table built at start-up was code compiled before the first frame).
struct ComponentType {
    std::string name;
    std::type_index type;
    std::unique_ptr<Component> (*create)();
    const FieldTable& (*fields)();
};

// Component types by the names assets use, with their fields.
class ComponentRegistry {
public:
    static ComponentRegistry& instance();

    template <class T>
    bool add(std::string name) {
        types_.insert_or_assign(name, ComponentType{name, std::type_index(typeid(T)),
                                                    [] { return std::unique_ptr<Component>(new T()); },
                                                    &fieldTableOf<T>});
        Component::nameType(std::type_index(typeid(T)), std::move(name));
        return true;
    }
    const ComponentType* find(std::string_view name) const;

private:
    std::map<std::string, ComponentType, std::less<>> types_;
};

}  // namespace engine

// Registers a component type under its class name, at start-up.
#define ENGINE_REGISTER_COMPONENT(T) \
    static const bool kRegistered_##T = ::engine::ComponentRegistry::instance().add<T>(#T)
