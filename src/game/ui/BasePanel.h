#pragma once
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Function.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

// The base of every panel: the show and hide animations of its form, the
// safe-area inset the channel reports, and the entrance of its buttons.
// Order on a panel: creation (awake) -> ShowPanel (from the manager) ->
// first active frame: Init, then ButtonsAnime -> ShowPanel ... -> HidePanel
// -> after the fade-out, the latest cellBack.
class BasePanel : public engine::Component {
public:
    using Callback = engine::Function<void()>;

    bool OpenButtnAnime = false;
    float fadeTime = 1.0f;  // of each button's entrance
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> formTransForm;  // scaled, slid and inset
    bool IsPortrait = false;
    std::vector<engine::Ref<engine::GameObject>> buttons;
    engine::Ref<engine::CanvasGroup> canvasGroup;       // on the first child
    engine::Ref<engine::CanvasGroup> panelCanvasGroup;  // on the root
    int hight = 0;  // last safe-area size applied in portrait
    int width = 0;  // and in landscape
    Callback hideCellBack;

    static void fields(engine::FieldSet<BasePanel>& f);

    virtual void Init() = 0;
    virtual void ShowPanel() { PanelFadeIn(); }
    virtual void HidePanel(Callback cellBack) {
        PanelFadeOut();
        hideCellBack = std::move(cellBack);
    }

    void PanelFadeIn();
    void PanelFadeOut();
    void ButtonsAnime();

    // The fade-out runs and has not yet finished.
    bool isHiding() const { return fadeOut_.alive(); }
    // The safe-area inset of size s on the form (the channel's safeSize).
    void applySafeArea(int s);

protected:
    void awake() override;
    void start() override;

private:
    engine::Sequence fadeOut_;
    engine::Tween slide_, shrink_;
};

}  // namespace game
