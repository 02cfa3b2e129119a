#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The game is laid out for landscape screens: on a screen taller than wide
// it would be cut off at both sides. This component, on a canvas of the
// first scene, shows its children (a "turn your phone" prompt over
// everything) exactly while the screen is portrait, and lives the whole run.
class TurnPhonePrompt final : public engine::Component {
protected:
    void awake() override;

private:
    void follow(int width, int height);

    static engine::Ref<TurnPhonePrompt> instance_;
};

}  // namespace game
