/*
 * Slows the game while a bag panel is up and turns a request for a video into a prize. ShowPanel
 * takes the slow-motion hold, and HidePanel gives it back after removing the tagged templates.
 * requestVideo hands the host an answer that does not depend on the panel, then hides the panel
 * through onDele. ShowItem and showBtns are entrance routines that derived panels can run while
 * the game is slowed.
 */
#include "game/rewards/LuckyBagPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/ui/UIManagerK.h"
#include "game/progress/GrantLedger.h"

namespace game {

using engine::Tweens;

void LuckyBagPanel::ShowPanel() {
    PanelFadeIn();
    slowMotion_.hold();
}

void LuckyBagPanel::HidePanel(Callback cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    // One panel serves every copy the host placed (it may ask twice).
    for (engine::GameObject* placed : engine::GameObject::findGameObjectsWithTag(templateTag_)) engine::destroy(placed);
    slowMotion_.release();
}

void LuckyBagPanel::onDele() { UIManagerK::Instance().HidePanel(typeName()); }

void LuckyBagPanel::requestVideo(std::string_view operation, engine::Function<void()> grant) {
    videoRequested_ = true;
    engine::Log::info("请求视频，需要制定类型 KOperate.LBR或KOperate.RP");
    // The answer carries grant and the ledger cause but not the panel, which may be hidden or gone
    // when it arrives. An unwatched video pays nothing.
    ClientIdeSystem::Control(ClientIde::Video, operation,
                             FlagAnswer{[grant = std::move(grant),
                                         cause = GrantLedger::videoCause(operation)](bool watched) {
                                 if (!watched) return;
                                 engine::Log::info("获得道具");
                                 GrantLedger::Cause paidBy(cause);
                                 grant();
                             }});
    onDele();
}

engine::Routine LuckyBagPanel::ShowItem(engine::Ref<engine::GameObject> presentation) {
    if (!presentation) co_return;
    presentation->setActive(true);
    engine::GameObject* picture = presentation->child(0);
    if (!picture) co_return;
    picture->transform().setLocalScale({0, 0, 0});
    co_await engine::WaitForSecondsRealtime{0.1f};
    engine::Transform& pictureTransform = picture->transform();
    // The host may ask again while the bag is open: each show's endless
    // rocking would otherwise pile up on the same picture.
    rocking_.kill();
    Tweens::scale(pictureTransform, 1.0f, 0.3f)
        .ease(engine::Ease::InOutBack)
        .unscaled()
        .onComplete([self = engine::Ref<LuckyBagPanel>(this), &pictureTransform] {
            if (!self) return;
            // Two overlapping shows can both get here: the first may start its rocking after the
            // second has passed the earlier kill, so the second must stop that tween before
            // starting its own.
            self->rocking_.kill();
            self->rocking_ = Tweens::rotate(pictureTransform, {0, 0, 20}, 0.3f)
                                 .ease(engine::Ease::Linear)
                                 .loops(engine::kEndlessLoops, engine::LoopType::Yoyo)
                                 .unscaled();
        });
}

engine::Routine LuckyBagPanel::showBtns(engine::Ref<engine::Button> closeBtn, int seconds) {
    if (!closeBtn) co_return;
    closeBtn->gameObject().setActive(true);
    // The button is active but has zero size during the wait, and the tween then grows it to 1.
    closeBtn->transform().setLocalScale({0, 0, 0});
    co_await engine::WaitForSecondsRealtime{static_cast<float>(seconds)};
    // The button may have been destroyed during the wait, so its handle is tested again.
    if (!closeBtn) co_return;
    Tweens::scale(closeBtn->transform(), 1.0f, fadeTime).ease(engine::Ease::OutBounce).unscaled();
}

}  // namespace game
