#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/rewards/GirdItem.h"
#include "game/rewards/Prize.h"
#include "game/ui/BasePanel.h"

namespace game {

// Nine closed boxes, each hiding a fixed prize; a draw opens a random closed
// one for good. Two draws per opening are free while at most one box is
// open, every later one takes a watched video.
class GirdPanel final : public BasePanel {
public:
    static constexpr std::int32_t kBoxes = 9;

    engine::Ref<engine::Button> closeBtn, openBtn, freeBtn;
    std::vector<engine::Ref<GirdItem>> Items;
    std::vector<engine::Ref<GirdImg>> imgs;
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;  // coins, then stamina
    std::vector<std::int32_t> dwIds{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::int32_t drawCount = 0;
    std::int32_t drawLimitCount = 2;

    static void fields(engine::FieldSet<GirdPanel>& f);
    static const Prize& prizeOf(std::int32_t id);
    static std::int32_t GetDrawType(std::int32_t id) { return id % 2 == 1 ? 2 : 1; }
    std::shared_ptr<const engine::Sprite> GetImg(std::int32_t kind) const;

    void Init() override;
    void ShowPanel() override;

    void DrawBox();
    void AdDrawBox();
    void OnDraw(std::int32_t id);

private:
    // Opens a closed box picked at random, with its cover and picture.
    void openRandomBox();
    void offerVideo();
    // The box's record and its prize reach the store in one save.
    static void grantBox(std::int32_t id);
    // A watched video's box, also when the grid is not up.
    static void openBoxForVideo();
};

}  // namespace game
