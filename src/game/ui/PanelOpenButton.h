#pragma once
#include <string>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"

namespace game {

// On a button: a click opens the panel named `panel` (and clicks), so an
// asset can add a way into a panel without code in the panel that holds it.
class PanelOpenButton final : public engine::Component {
public:
    std::string panel;

    static void fields(engine::FieldSet<PanelOpenButton>& f) { f.field("panel", &PanelOpenButton::panel); }

protected:
    void start() override;
};

}  // namespace game
