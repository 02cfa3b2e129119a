#pragma once
#include <cstdint>
#include <string_view>

#include "engine/ui/Button.h"
#include "game/ui/BasePanel.h"
#include "timedrewards/TimedRewards.h"

namespace game {

// The free spin's window, opened from the main panel: the wheel with its
// timer (TimedReward) inside, and the prize of each claim paid into the
// wallet by its unit, in the same save as the claim. While the wait runs,
// spinVideoBtn (on the offer wall) ends it for a watched video.
class FreeSpinPanel final : public BasePanel {
public:
    static constexpr std::string_view kCoinsUnit = "coins";
    static constexpr std::string_view kStaminaUnit = "stamina";

    engine::Ref<engine::Button> closeBtn, spinVideoBtn;

    static void fields(engine::FieldSet<FreeSpinPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;
    static void Grant(const timedrewards::Reward& reward);
    // Asks for the video that ends the wait.
    void SpinForVideo();
    // The video was watched: the wait is over, also if the panel had closed.
    void VideoWatched();
};

}  // namespace game
