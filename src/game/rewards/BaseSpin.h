#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace game {

// A spin animation of a random length between minTime and maxTime (scaled
// time) that ends by naming the index it stopped on through OnSpinCompleted.
class BaseSpin : public engine::Component {
public:
    float minTime = 1;
    float maxTime = 2;
    float time = 0.5f;  // step pause of the punching spin
    float randTime = 0;
    float cacheTime = 0;
    bool makeASpin = false;
    engine::Event<int> OnSpinCompleted;

    static void fields(engine::FieldSet<BaseSpin>& f);

    virtual void MakeASpin();

protected:
    void update() override;
    virtual engine::Routine DoSpin() = 0;

private:
    engine::RoutineId spinRoutine_ = 0;
};

}  // namespace game
