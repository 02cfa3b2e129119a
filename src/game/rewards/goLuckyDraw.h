#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

// The lottery's ring of eight boxes (prize order) and the highlight frame
// that runs round it and stops on the drawn box. A draw is paid when it
// starts and its prize granted when the frame stops (or, should the panel
// close first, then).
class goLuckyDraw final : public engine::Component {
public:
    static constexpr int kBoxes = 8;
    static constexpr int kWeightTotal = 100;
    static constexpr const char* kWeights = "30-30-26-10-1-1-1-1";
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kFrameDrop = 8.0f;  // the frame sits this far below a box's centre
    // The box of a draw paid for and not yet granted, plus one (0: none),
    // saved with the stock, so a game stopped mid-draw pays on the next opening.
    static constexpr std::string_view kOwedBoxKey = "LotteryOwedBox";

    engine::Ref<engine::Image> transparentBox;
    std::vector<engine::Ref<engine::RectTransform>> boxList;
    engine::Ref<engine::RectTransform> chooseBox;
    bool isRotate = false;
    std::int32_t index = 0;
    std::int32_t num = 0;
    std::string drawCountPPName = "VarnholtLotteryDrawCount";
    std::vector<std::int32_t> AA;

    static void fields(engine::FieldSet<goLuckyDraw>& f);
    // "30-30-26" -> 30, 30, 26; parts that are not numbers are left out.
    static std::vector<std::int32_t> parseWeights(const std::string& text);
    // The first index whose running sum of weights exceeds a uniform draw
    // from 1 to total (0 when none does); without weights, uniform over the boxes.
    static std::int32_t RandomNum(const std::vector<std::int32_t>& weights, std::int32_t total);

    void StartLuckyDraw();
    engine::Routine Move(std::int32_t r);
    // The prize of a draw whose frame is still running, paid at once.
    void settle();

protected:
    void start() override;

private:
    engine::Routine step(std::int32_t box);
    void finish(std::int32_t r);
    engine::Vec3 framePosition(std::int32_t box) const;

    engine::RoutineId moving_ = 0;
    std::int32_t drawn_ = 0;
};

}  // namespace game
