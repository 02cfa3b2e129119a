#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

// A short scripted scene when its object is shown (a customer walking from
// one point to another), after which the objective counts as reached.
class CompleteAnimation final : public engine::Component {
public:
    engine::Ref<engine::GameObject> customer;
    engine::Ref<engine::Transform> startPosition, endPosition;

    static void fields(engine::FieldSet<CompleteAnimation>& f);

protected:
    void onEnable() override;

private:
    void ShowAnimation();
};

}  // namespace game
