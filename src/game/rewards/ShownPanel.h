#pragma once
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "game/ui/UIManagerK.h"

namespace game {

// The panel of class T when it is up (not hidden, not fading out), without
// making one: a host answer that arrives late finds what is really there.
template <class T>
T* shownPanel() {
    UIManagerK& ui = UIManagerK::Instance();
    if (!ui.isRegistered(UIManagerK::panelName(typeid(T)))) return nullptr;
    T* panel = ui.GetPanel<T>();
    return panel && !panel->isHiding() && panel->gameObject().activeInHierarchy() ? panel : nullptr;
}

}  // namespace game
