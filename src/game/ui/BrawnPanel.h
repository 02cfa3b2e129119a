#pragma once
#include <cstdint>

#include "game/ui/VideoOfferPanel.h"

namespace game {

// 10 stamina points for a watched video, past the refill's cap if need be;
// opened from the main panel's stamina button and wherever entering a level
// lacks stamina.
class BrawnPanel final : public VideoOfferPanel {
public:
    static constexpr std::int32_t kBrawnsPerVideo = 10;

    static void fields(engine::FieldSet<BrawnPanel>& f) { f.inherit<VideoOfferPanel>(); }
    void GetBrawn();

protected:
    void requestVideo() override { GetBrawn(); }
};

}  // namespace game
