#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"

namespace game {

// Something that sets off slowly and then runs straight ahead (a jogger by
// the road). Its speed is in units per frame.
class Runner final : public engine::Component {
public:
    float speed = 0.01f;
    float acceleration = 1;

    static void fields(engine::FieldSet<Runner>& f);

protected:
    void update() override;
};

}  // namespace game
