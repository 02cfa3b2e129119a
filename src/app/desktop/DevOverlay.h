#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Function.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace desktop {

// What the development host shows, drawn with the engine's own widgets on a
// canvas above the game's: the rewarded-video dialog with its countdown,
// alerts and documents, toasts, small labels for ad placements, and the list
// of the last host calls. Dialogs are modal: they take every click.
// Durations are real time, so a slowed game does not slow them.
class DevOverlay final : public engine::Component {
public:
    static constexpr float kVideoSeconds = 5;
    static constexpr float kNoticeSeconds = 2;

    // The overlay's object, created once and kept across scene loads.
    static DevOverlay& create();

    // Buttons and titles in the game's language: true for Chinese.
    void setChinese(bool chinese) { chinese_ = chinese; }

    // Complete is offered once the countdown ends; closing early is a failure.
    void showVideo(const std::string& tag, engine::Function<void()> completed, engine::Function<void()> closedEarly);
    void showAlert(const std::string& text);
    void showDocument(const std::string& title, const std::string& text);
    void showToast(const std::string& text);
    void showLabel(const std::string& text);
    void noteCall(const std::string& method, const std::string& argument);
    void toggleCallList();

    // Keys the overlay takes (GLFW codes): F1 toggles the call list; with a
    // dialog open, Enter confirms it and Escape closes it (a video early).
    bool handleKey(int glfwKey);

protected:
    void update() override;

private:
    struct Dialog {
        engine::Ref<engine::GameObject> root;
        engine::Function<void()> confirm, dismiss;  // Enter, Escape
    };
    struct Video {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Text> countdown;
        engine::Ref<engine::Button> complete;
        float secondsLeft = kVideoSeconds;
    };
    struct Notice {
        engine::Ref<engine::GameObject> root;
        float secondsLeft = kNoticeSeconds;
    };

    const char* text(const char* english, const char* chinese) const { return chinese_ ? chinese : english; }
    engine::GameObject& modal(const std::string& title, const std::string& body, engine::Ref<engine::Text>* bodyText);
    engine::Button& addButton(engine::GameObject& dialog, const char* caption, float x);
    void close(engine::GameObject* dialog);
    void notice(const std::string& text, bool toast);
    void refreshCallList();

    bool chinese_ = false;
    std::vector<Dialog> dialogs_;  // the last one is on top
    Video video_;
    std::vector<Notice> notices_;
    std::deque<std::string> calls_;
    engine::Ref<engine::GameObject> callPanel_;
    engine::Ref<engine::Text> callList_;
};

}  // namespace desktop
