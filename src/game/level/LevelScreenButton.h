#pragma once
#include <string>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"

namespace game {

// Binds a button of the level screen to one of the level controller's
// operations by name (scene data): "changeControls", "PauseGame", ...
class LevelScreenButton final : public engine::Component {
public:
    std::string operation;

    static void fields(engine::FieldSet<LevelScreenButton>& f);

protected:
    void start() override;

private:
    void run() const;
};

}  // namespace game
