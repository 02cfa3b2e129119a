#pragma once
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"

namespace game {

// Shows the one worn item the stored "CurrentWearNum" names (0 to 3); none
// when it is absent or out of that range.
class WearEquip final : public engine::Component {
public:
    static constexpr const char* kCurrentWearKey = "CurrentWearNum";

    std::vector<engine::Ref<engine::GameObject>> wears;

    static void fields(engine::FieldSet<WearEquip>& f) { f.field("wears", &WearEquip::wears); }

    void Init();

protected:
    void start() override { Init(); }
};

}  // namespace game
