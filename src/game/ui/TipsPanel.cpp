/*
 * Shows a prize notice and holds one pending action for its collect button. A caller fills it
 * through one of the UpdateContext overloads; the press takes the action out, runs it and then
 * hides the panel.
 */
#include "game/ui/TipsPanel.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "game/host/AdShow.h"
#include "game/audio/ButtonClicks.h"
#include "game/ui/UIManagerK.h"

namespace game {

void TipsPanel::fields(engine::FieldSet<TipsPanel>& f) {
    f.inherit<BasePanel>()
        .field("image", &TipsPanel::image)
        .field("countText", &TipsPanel::countText)
        .field("getBtn", &TipsPanel::getBtn)
        .field("sprites", &TipsPanel::sprites);
}

void TipsPanel::Init() {
    engine::Ref<TipsPanel> self = this;
    bindClick(*this, getBtn.get(), [self] {
        if (!self) return;
        // Taken before it runs: a second press, or an action that presses
        // again, finds nothing.
        engine::Function<void()> action = std::move(self->GetAction);
        // A move need not leave its source empty, so the field is cleared explicitly.
        self->GetAction = nullptr;
        if (action) action();
        UIManagerK::Instance().HidePanel<TipsPanel>();
    });
}

void TipsPanel::ShowPanel() {
    PanelFadeIn();
    AdShow::AdCom();
}

void TipsPanel::UpdateContext(std::int32_t type, std::int32_t count, engine::Function<void()> cellBack) {
    if (countText) countText->setText(std::to_string(count));
    GetImg(type);
    GetAction = std::move(cellBack);
}

// Leaves GetAction as it is; with none set, the collect button just closes the notice.
void TipsPanel::UpdateContext(const std::string& name, std::shared_ptr<const engine::Sprite> icon) {
    if (countText) countText->setText(name);
    if (image) image->sprite = std::move(icon);
}

void TipsPanel::GetImg(std::int32_t type) {
    // Every type but kStamina takes the first picture: kCoins (1) gives sprites[0], kStamina (2)
    // gives sprites[1]. If the list is too short, the old picture stays.
    const std::size_t which = type == kStamina ? 1 : 0;
    if (!image || which >= sprites.size()) return;
    image->sprite = sprites[which];
    image->setNativeSize();
}

ENGINE_REGISTER_COMPONENT(TipsPanel);

}  // namespace game
