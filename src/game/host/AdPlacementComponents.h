#pragma once
#include <cstdint>
#include <string_view>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "game/ui/OperationButton.h"

namespace game {

// Fires the placement its object's name stands for each time the object is
// shown ("Menu", "Missions", "Pause", "Loading", "WinBox", ...), and the end
// of loading when a loading object is hidden.
class AdShowOnE final : public engine::Component {
public:
    static void fields(engine::FieldSet<AdShowOnE>&) {}

protected:
    void onEnable() override;
    void onDisable() override;
};

// Placements bound to buttons of a scene (show_01 ... showPause); shown as
// "LevelUnlockedPanel" it reports the win.
class AdShowBtn final : public engine::Component, public OperationTarget {
public:
    static void fields(engine::FieldSet<AdShowBtn>&) {}
    bool runOperation(std::string_view operation, std::int32_t argument) override;

protected:
    void onEnable() override;
};

// Asks the host for its icon-sized native ad when it starts.
class AdShowNotBtnView final : public engine::Component {
public:
    static void fields(engine::FieldSet<AdShowNotBtnView>&) {}

protected:
    void start() override;
};

}  // namespace game
