#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "game/host/ChannelObj.h"
#include "game/host/Picture.h"

namespace game {

// Operations the host can ask for (callAcceptOperate).
struct KOperate {
    static constexpr std::string_view LBR = "Lucky bag rain";
    static constexpr std::string_view RP = "Random props";
};

// The operation receiver, created under the host receiver from
// "Prefabs/KOperate", so it lives the whole run. It also keeps two pieces
// of channel data: the entrance flags and the default pictures.
class KOperateFunction final : public engine::Component {
public:
    // Replaced by every channel payload; ChannelObj shares this very list.
    ChannelObj::Flags entranceArr = std::make_shared<std::vector<bool>>();
    // Element n - 1 answers the host picture request n when the host sends none.
    std::vector<PicturePtr> customizeImgArr;
    // The feature objects created for the two operations.
    std::shared_ptr<const engine::Prefab> LBR, RP;

    static void fields(engine::FieldSet<KOperateFunction>& f);

    void AcceptOperate(const std::string& operation);

private:
    void createFeature(const std::shared_ptr<const engine::Prefab>& feature);
};

}  // namespace game
