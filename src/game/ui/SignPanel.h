#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "game/ui/BasePanel.h"

namespace game {

// The daily sign-in: a cycle of seven days from the day of the first
// sign-in, one grant of coins per local calendar day; a day missed (or one
// still to come) can be made up for a watched video. Each entry of
// checkInButtons holds, as its 4th to 6th children, the make-up button
// (BuSign<day>), the sign button (Sign<day>) and the signed mark.
class SignPanel final : public BasePanel {
public:
    static constexpr int kDays = 7;
    static constexpr const char* kCountKey = "checkDayCount";
    static constexpr const char* kStartKey = "checkDay";
    static constexpr const char* kRecordKey = "CheckInRecord";
    enum DayState : std::int32_t { Unknown = 0, NotSigned = 1, Signed = 2 };

    engine::Ref<engine::Button> closeBtn;
    std::vector<engine::Ref<engine::GameObject>> checkInButtons;
    std::array<std::int32_t, kDays> checkInRecords{};
    std::int32_t diffDay = 0;
    std::int32_t signId = 0;
    std::int32_t rewardDay = kDays;

    static void fields(engine::FieldSet<SignPanel>& f);

    void Init() override;
    void ShowPanel() override;
    void HidePanel(Callback cellBack) override;
    // Rebuilds the day states from the store and shows them.
    void Refresh();
    void Sign(std::int32_t id);
    void BuSign(std::int32_t id);
    // Adds the day's coins (saving the store with whatever was set in it)
    // and tells the player.
    static void GetReward(std::int32_t today);
    static std::int32_t CoinsOf(std::int32_t dayIndex);

    // The cycle's start date as stored, and read back; nothing when unreadable.
    static std::string dateText(const engine::DateTime& t);
    static std::optional<engine::DateTime> readDate(const std::string& text);

private:
    static std::string recordKey(int day);
    void writeRecords();
    void showEntry(engine::GameObject& entry, int day);
};

}  // namespace game
