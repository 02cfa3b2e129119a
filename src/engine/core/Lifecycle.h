#pragma once

namespace engine {

class Component;
class GameObject;

// Drives the lifecycle steps of components; the one place that knows their
// order.
class Lifecycle {
public:
    // The object became active in the hierarchy (or the component was added
    // to an active object): awake once, then onEnable if enabled.
    static void activated(Component& c);
    static void deactivated(Component& c);
    static void setEnabled(Component& c, bool enabled);
    // onDisable and onDestroy for the subtree; unlists it from the engine.
    static void teardown(GameObject& object);
    static void teardown(Component& c);
};

}  // namespace engine
