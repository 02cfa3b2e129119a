#pragma once
#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"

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

// Placements for buttons of a scene: a button under its object named after
// one of them (show_01 ... showPause) requests it. Shown as
// "LevelUnlockedPanel" it reports the win.
class AdShowBtn final : public engine::Component {
public:
    static void fields(engine::FieldSet<AdShowBtn>&) {}

protected:
    void onEnable() override;
    void start() override;
};

// Asks the host for its icon-sized native ad when it starts.
class AdShowNotBtnView final : public engine::Component {
public:
    static void fields(engine::FieldSet<AdShowNotBtnView>&) {}

protected:
    void start() override;
};

}  // namespace game
