#pragma once
#include <string_view>

#include "engine/core/Function.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/rewards/SlowMotionHold.h"
#include "game/ui/BasePanel.h"

namespace game {

// What the lucky bag, the apology bag and the lucky-bag rain share: shown,
// the game behind runs at 1 % speed; hidden, the template object that
// opened it (by its tag) goes and the speed comes back; enough taps ask the
// host for a video that pays a prize. Its waits and tweens run on real time.
class LuckyBagPanel : public BasePanel {
public:
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;
    // Hides this panel through the manager.
    virtual void onDele();

protected:
    explicit LuckyBagPanel(std::string_view templateTag) : templateTag_(templateTag) {}

    // Asks for the video for operation and hides the panel at once; a
    // watched video runs grant, which must reach everything afresh. Taps
    // from then on count for nothing.
    void requestVideo(std::string_view operation, engine::Function<void()> grant);
    bool videoRequested() const { return videoRequested_; }

    // The picture (first child of presentation) pops in, then rocks; shown
    // again while open, it pops in again and rocks on one tween.
    engine::Routine ShowItem(engine::Ref<engine::GameObject> presentation);
    // The close button grows in after seconds, so the bag cannot be
    // dismissed at once.
    engine::Routine showBtns(engine::Ref<engine::Button> closeBtn, int seconds);

    void onDestroy() override { slowMotion_.release(); }

private:
    std::string_view templateTag_;
    SlowMotionHold slowMotion_;
    bool videoRequested_ = false;
    engine::Tween rocking_;
};

}  // namespace game
