#pragma once
#include <span>
#include <string_view>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"

namespace game {

// What each scene of the panel interface does when it starts. Every entry
// sets the time scale back to 1, even when the scene before was left paused.

// The first scene's plain variant: on to the scene at build index 1.
class loading final : public engine::Component {
protected:
    void start() override;
};

// The start scene (build index 1): the start panel.
class StartScene final : public engine::Component {
protected:
    void start() override;
};

// "MainScene": the main panel.
class MenuScene final : public engine::Component {
public:
    void ShowAd() {}  // 0.5 s after the scene starts; no placement is shown there

protected:
    void start() override;
};

// The loading scenes hide the panels that may be open when a scene is left,
// show the loading panel and, once its bar is full, load the next scene.
class PanelHopScene : public engine::Component {
protected:
    void start() override;
    virtual std::span<const std::string_view> panelsToHide() const = 0;
    virtual void next() = 0;
};

// "LoadScene": into the level tempLevelId.
class LoadScene final : public PanelHopScene {
protected:
    std::span<const std::string_view> panelsToHide() const override;
    void next() override;
};

// "LoadHomeScene": back to the menu; the car shop stays registered.
class LoadHomeScene final : public PanelHopScene {
protected:
    std::span<const std::string_view> panelsToHide() const override;
    void next() override;
};

}  // namespace game
