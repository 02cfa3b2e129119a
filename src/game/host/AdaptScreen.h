#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Insets a rectangle of a scene by the channel's safe-area size once the
// host reports it (the rule panels use for their forms).
class AdaptScreen final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> formTransForm;
    bool IsPortrait = false;
    int hight = 0;  // the last inset applied in portrait
    int width = 0;  // and in landscape

    static void fields(engine::FieldSet<AdaptScreen>& f);

protected:
    void start() override;
};

}  // namespace game
