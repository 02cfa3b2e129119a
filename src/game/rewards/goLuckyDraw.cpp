/*
 * Runs one lottery draw at a time. StartLuckyDraw picks the box by weight, takes one draw from the
 * stock and records the box as owed; Move then runs the frame round the ring, and finish hands
 * over the prize. isRotate is set from the pick until finish or settle clears it, and whichever
 * comes first grants the draw. A box still on record when the component starts is paid then.
 */
#include "game/rewards/goLuckyDraw.h"

#include <charconv>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/rewards/DrawPanel.h"
#include "game/rewards/ShownPanel.h"
#include "game/progress/GrantLedger.h"

namespace game {

void goLuckyDraw::fields(engine::FieldSet<goLuckyDraw>& f) {
    f.field("transparentBox", &goLuckyDraw::transparentBox)
        .field("boxList", &goLuckyDraw::boxList)
        .field("drawCountPPName", &goLuckyDraw::drawCountPPName);
}

std::vector<std::int32_t> goLuckyDraw::parseWeights(const std::string& text) {
    std::vector<std::int32_t> weights;
    std::size_t from = 0;
    // The end position is let through so that the last part is read too; with no dash left, from
    // becomes size + 1 and the loop ends.
    while (from <= text.size()) {
        const std::size_t dash = std::min(text.find('-', from), text.size());
        std::int32_t value = 0;
        const char* first = text.data() + from;
        const char* last = text.data() + dash;
        // The whole part must be a number, so "30-4x-26" gives 30, 26 and later weights move down
        // one index.
        if (auto [end, error] = std::from_chars(first, last, value); error == std::errc{} && end == last)
            weights.push_back(value);
        from = dash + 1;
    }
    return weights;
}

std::int32_t goLuckyDraw::RandomNum(const std::vector<std::int32_t>& weights, std::int32_t total) {
    engine::Random& random = engine::Engine::current().random();
    if (weights.empty()) return random.range(0, kBoxes);
    const std::int32_t r = random.range(1, total + 1);
    std::int32_t sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        // With 30-30-26-10-1-1-1-1, r from 1 to 29 gives box 0, 30 to 59 box 1 and 99 box 7. No
        // sum exceeds 100, so that draw falls through to box 0, which makes its 30 in 100.
        if (sum > r) return static_cast<std::int32_t>(i);
    }
    return 0;
}

void goLuckyDraw::start() {
    // The record is the box plus one: 3 stands for box 2.
    if (const std::int32_t owed = engine::Prefs::getInt(kOwedBoxKey); owed > 0) DrawPanel::grantDrawPrize(owed - 1);
    num = engine::Prefs::getInt(drawCountPPName);
    if (transparentBox) transparentBox->gameObject().setActive(false);
}

void goLuckyDraw::StartLuckyDraw() {
    GrantLedger::Cause cause("goLuckyDraw.StartLuckyDraw");
    num = engine::Prefs::getInt(drawCountPPName);
    DrawPanel* panel = shownPanel<DrawPanel>();
    if (num < 1) {
        if (panel) panel->AddDrawCount();
        return;
    }
    if (isRotate) return;
    // Checked before anything is paid, because the draw and the frame index all eight entries.
    if (boxList.size() < kBoxes) {
        engine::Log::error("goLuckyDraw: the ring needs " + std::to_string(kBoxes) + " boxes");
        return;
    }
    engine::Log::info("开始抽奖");
    isRotate = true;
    AA = parseWeights(kWeights);
    drawn_ = RandomNum(AA, kWeightTotal);
    engine::Log::info("抽奖:" + std::to_string(drawn_));
    chooseBox = boxList[static_cast<std::size_t>(drawn_)];
    if (transparentBox) transparentBox->gameObject().setActive(true);
    moving_ = startRoutine(Move(drawn_));

    --num;
    engine::Log::info("次数" + std::to_string(num));
    if (num < 0) num = 0;
    grantInt(drawCountPPName, num);
    // Saved together with the reduced stock, so a draw taken from the stock has its box on record.
    grantInt(kOwedBoxKey, drawn_ + 1);
    engine::Prefs::save();
    if (panel) panel->InitDrawCount();
    if (chooseBox)
        if (auto* label = chooseBox->gameObject().getComponentInChildren<engine::Text>(true))
            engine::Log::info(label->text());
}

engine::Vec3 goLuckyDraw::framePosition(std::int32_t box) const {
    // A missing box counts as the origin; a box at y 100 puts the frame at 92.
    engine::Vec3 at = boxList[static_cast<std::size_t>(box)] ? boxList[static_cast<std::size_t>(box)]->localPosition()
                                                             : engine::Vec3{};
    at.y -= kFrameDrop;
    return at;
}

engine::Routine goLuckyDraw::step(std::int32_t box) {
    if (transparentBox) engine::Tweens::localMove(transparentBox->transform(), framePosition(box), kStepSeconds);
    // The tween is not awaited itself; the wait has the same length, so the frame arrives as the
    // next step begins.
    co_await engine::WaitForSeconds{kStepSeconds};
}

engine::Routine goLuckyDraw::Move(std::int32_t r) {
    engine::Log::info("抽奖动画");
    // Starts from the box where the last draw stopped. With index 2 and r 3 that makes 6 + 16 + 4
    // = 26 steps, or 2.6 seconds.
    for (std::int32_t box = index; box < kBoxes; ++box) co_await step(box);
    index = r;
    for (int lap = 0; lap < 2; ++lap)
        for (std::int32_t box = 0; box < kBoxes; ++box) co_await step(box);
    // The last lap stops on the drawn box; the boxes after it pass at once.
    for (std::int32_t box = 0; box <= r; ++box) co_await step(box);
    finish(r);
}

void goLuckyDraw::finish(std::int32_t r) {
    // Cleared before the prize is handed over, so a later settle finds nothing to pay.
    isRotate = false;
    if (DrawPanel* panel = shownPanel<DrawPanel>()) {
        panel->InitDrawCount();
        panel->GetRewardDraw(r);
    } else {
        DrawPanel::grantDrawPrize(r);
    }
}

void goLuckyDraw::settle() {
    if (!isRotate) return;
    // Stopping the routine keeps finish from granting the same draw a second time.
    stopRoutine(moving_);
    isRotate = false;
    DrawPanel::grantDrawPrize(drawn_);
}

ENGINE_REGISTER_COMPONENT(goLuckyDraw);

}  // namespace game
