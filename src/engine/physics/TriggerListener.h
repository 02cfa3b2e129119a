#pragma once

namespace engine {

class Collider;

// Implemented by components that want to hear about trigger overlaps on their
// object (next to Component, as a second base). Both objects of an overlap
// hear it, after the physics step that began or ended it; `other` is the
// other object's collider (its tag tells what came in). A body that is
// disabled or destroyed ends its overlaps at the next step.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void onTriggerEnter(Collider& other) { (void)other; }
    virtual void onTriggerExit(Collider& other) { (void)other; }
};

}  // namespace engine
