#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"

namespace game {

// An arrow that floats over the player's vehicle and points at the finish
// point of the current objective; hidden while there is none.
class ObjectiveArrow final : public engine::Component {
public:
    float height = 2.8f;  // above the vehicle, just over its roof
    engine::Ref<engine::GameObject> arrow;  // the drawn arrow, a child

    static void fields(engine::FieldSet<ObjectiveArrow>& f);

protected:
    void lateUpdate() override;
};

}  // namespace game
