/*
 * Steps a highlight around a ring of tiles until makeASpin is cleared, then reports the index in x
 * to the OnSpinCompleted listeners.
 */
#include "game/rewards/PunchingSpin.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace game {

void PunchingSpin::fields(engine::FieldSet<PunchingSpin>& f) {
    f.inherit<BaseSpin>().field("Hexas", &PunchingSpin::Hexas);
}

void PunchingSpin::MakeASpin() {
    BaseSpin::MakeASpin();
    x = 0;
}

engine::Routine PunchingSpin::DoSpin() {
    // An empty list would make the modulo below divide by zero; the spin is called off without a
    // completion event.
    if (Hexas.empty()) {
        engine::Log::error(gameObject().path() + " (PunchingSpin): no tiles to spin over");
        makeASpin = false;
        co_return;
    }
    do {
        if (auto& tile = Hexas[static_cast<std::size_t>(x)])
            engine::Tweens::punchScale(*tile, {0.5f, 0.5f, 0.5f}, 0.15f, 10, 1);
        co_await engine::WaitForSeconds{time};
        // The index wraps: with 8 tiles, 7 is followed by 0.
        x = (x + 1) % static_cast<int>(Hexas.size());
    } while (makeASpin);
    OnSpinCompleted.emit(x);
}

ENGINE_REGISTER_COMPONENT(PunchingSpin);

}  // namespace game
