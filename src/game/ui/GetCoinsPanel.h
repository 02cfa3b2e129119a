#pragma once
#include <cstdint>

#include "game/ui/VideoOfferPanel.h"

namespace game {

// 2000 coins for a watched video; opened from the main panel's coin button
// and wherever a purchase lacks coins.
class GetCoinsPanel final : public VideoOfferPanel {
public:
    static constexpr std::int32_t kCoinsPerVideo = 2000;

    static void fields(engine::FieldSet<GetCoinsPanel>& f) { f.inherit<VideoOfferPanel>(); }
    void GetCoins();

protected:
    void requestVideo() override { GetCoins(); }
};

}  // namespace game
