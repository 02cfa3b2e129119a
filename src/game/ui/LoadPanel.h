#pragma once

#include "engine/core/Function.h"
#include "game/ui/LoadingBarPanel.h"

namespace game {

// The loading screen of every scene hop after the start: the bar fills
// over the host's loading picture (or the asset's own), then the action
// runs (it loads the next scene) and the panel fades out there.
class LoadPanel final : public LoadingBarPanel {
public:
    using Action = engine::Function<void()>;

    static void fields(engine::FieldSet<LoadPanel>& f) { f.inherit<LoadingBarPanel>(); }

    void Init() override {}
    void ShowPanel() override;
    void GoMain(Action action);
    void SliderUpdate(Action action);
};

}  // namespace game
