#pragma once
#include "engine/assets/FieldSet.h"
#include "game/host/ReceiverTargets.h"

namespace game {

// The ad mask: hidden when it starts and on every host "abMask", whatever
// the text; the game never shows it.
class KADMask final : public AdMaskTarget {
public:
    engine::Ref<engine::GameObject> View;

    static void fields(engine::FieldSet<KADMask>& f) { f.field("View", &KADMask::View); }
    void Show(const std::string& text) override;

protected:
    void start() override;
};

}  // namespace game
