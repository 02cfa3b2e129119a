#pragma once
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Runs its click listeners when clicked while interactable. Listeners:
// onClick.subscribe(owner, fn) (dropped with their owner), onClick.clear().
class Button final : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void onPointerClick(const PointerEventData& e) override;

    static void fields(FieldSet<Button>& f) { f.inherit<Selectable>(); }
};

}  // namespace engine
