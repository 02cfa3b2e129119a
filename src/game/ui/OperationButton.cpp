/*
 * Connects a button to an operation that the asset names. start checks the setup and subscribes to
 * the click; each click then looks the target up afresh and calls runOperation, logging an error
 * if there is no target or it refuses the name.
 */
#include "game/ui/OperationButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace game {

using engine::Log;

void OperationButton::fields(engine::FieldSet<OperationButton>& f) {
    f.field("operation", &OperationButton::operation)
        .field("argument", &OperationButton::argument)
        .field("target", &OperationButton::target);
}

namespace {

// OperationTarget does not derive from Component, so a dynamic_cast across the object's bases is
// needed. The first component that matches wins.
OperationTarget* targetOn(const engine::GameObject& object) {
    for (engine::Component* c : object.getComponents<engine::Component>())
        if (auto* t = dynamic_cast<OperationTarget*>(c)) return t;
    return nullptr;
}

}  // namespace

OperationTarget* OperationButton::findTarget() const {
    // A set target is final: if it offers no OperationTarget the result is null, and the ancestors
    // are not searched.
    if (target) return targetOn(*target);
    for (const engine::GameObject* o = &gameObject(); o; o = o->parent())
        if (OperationTarget* t = targetOn(*o)) return t;
    return nullptr;
}

void OperationButton::start() {
    auto* button = getComponent<engine::Button>();
    if (!button) {
        Log::error(name() + ": an operation button needs a Button (" + operation + ")");
        return;
    }
    // Only reports; the click is subscribed all the same, since the lookup is repeated then and
    // may succeed.
    if (!findTarget()) Log::error(name() + ": nothing offers the operation " + operation);
    engine::Ref<OperationButton> self = this;
    button->onClick.subscribe(*this, [self] {
        if (!self) return;
        OperationTarget* t = self->findTarget();
        if (!t || !t->runOperation(self->operation, self->argument))
            Log::error(self->name() + ": nothing offers the operation " + self->operation);
    });
}

ENGINE_REGISTER_COMPONENT(OperationButton);

}  // namespace game
