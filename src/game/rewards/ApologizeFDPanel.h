#pragma once
#include "game/rewards/TapBagPanel.h"

namespace game {

// The apology bag: no close button and one presentation; it asks for the
// video at two thirds of its taps and pays stamina only.
class ApologizeFDPanel final : public TapBagPanel {
public:
    ApologizeFDPanel() : TapBagPanel("FD", &ApologizeFDPanel::GetReward) {}
    static void fields(engine::FieldSet<ApologizeFDPanel>& f) { f.inherit<TapBagPanel>(); }

    void Init() override;

    static void GetReward();

protected:
    float videoThreshold() const override { return static_cast<float>(btnMax / 3 * 2); }
};

}  // namespace game
