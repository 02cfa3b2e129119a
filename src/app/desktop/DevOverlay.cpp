/*
 * Builds the development host's dialogs, notices and call list as widget trees under one root
 * object, which carries the canvas and this component. The dialogs come from modal(), which dims
 * the screen and lays a panel over it, and addButton(), which finds that panel again. Each dialog
 * also gets an entry in dialogs_, so that handleKey() can run the same functions as its buttons.
 * update() counts down the video and the notices in unscaled time, while close() is the one way a
 * dialog is taken down.
 */
#include "DevOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <GLFW/glfw3.h>

namespace desktop {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr int kSortingOrder = 30000;  // above every canvas of the game
constexpr std::size_t kCallsShown = 30;
constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kPanel{1, 1, 1, 1};
constexpr Color kInk{0.13f, 0.13f, 0.13f, 1};
constexpr Color kGreen{0.23f, 0.62f, 0.23f, 1};
constexpr Color kGrey{0.54f, 0.56f, 0.60f, 1};
constexpr Color kNoticeBack{0, 0, 0, 0.75f};
constexpr Color kLabelBack{0.16f, 0.43f, 0.78f, 0.9f};
constexpr float kWaitingAlpha = 0.45f;  // a button that cannot be pressed yet

// A rectangle anchored between two corners (fractions of the parent) and
// grown by a size beyond them, at an offset from its anchors' centre.
GameObject& box(std::string name, GameObject& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 size = {},
                Vec2 position = {}) {
    // The size is added to the span between the anchors. With equal anchors it is therefore the
    // whole size, and with anchors {0, 0} and {1, 1} a negative size is an inset from the parent.
    GameObject& o = engine::createUiObject(std::move(name), &parent);
    engine::RectTransform& r = *engine::rectTransformOf(o);
    r.setAnchorMin(anchorMin);
    r.setAnchorMax(anchorMax);
    r.setSizeDelta(size);
    r.setAnchoredPosition(position);
    return o;
}

// The image is returned so that a caller can switch off its raycastTarget where clicks should pass
// through.
engine::Image& fill(GameObject& o, Color color) {
    auto& image = o.addComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Text& words(GameObject& parent, const std::string& text, int size, Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    // The text fills its parent and takes no clicks itself, so a press on a button's caption
    // reaches the button beneath it.
    GameObject& o = box("Text", parent, {0, 0}, {1, 1});
    auto& t = o.addComponent<engine::Text>();
    t.setText(text);
    t.setFontSize(size);
    t.color = color;
    t.setAlignment(alignment);
    t.raycastTarget = false;
    return t;
}

}  // namespace

// The component sits on the canvas object itself, so gameObject() in the methods below is the
// parent for everything the overlay draws.
DevOverlay& DevOverlay::create() {
    GameObject& root = engine::createUiObject("DevHostOverlay");
    root.addComponent<engine::CanvasScaler>().setMatchWidthOrHeight(0.5f);
    root.addComponent<engine::Canvas>().setSortingOrder(kSortingOrder);
    engine::dontDestroyOnLoad(root);
    return root.addComponent<DevOverlay>();
}

GameObject& DevOverlay::modal(const std::string& title, const std::string& body, engine::Ref<engine::Text>* bodyText) {
    GameObject& dim = box("DevHostDialog", gameObject(), {0, 0}, {1, 1});
    fill(dim, kDim);  // takes every click meant for the game below
    // addButton() looks this object up by the name "Panel", so the two names must change together.
    GameObject& panel = box("Panel", dim, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 520});
    fill(panel, kPanel);
    words(box("Title", panel, {0, 1}, {1, 1}, {-60, 90}, {0, -70}), title, 44, kInk);
    // Stretched over the 900 by 520 panel, the insets leave the body 820 by 220, which keeps it
    // clear of the title above and the buttons below.
    engine::Text& content = words(box("Body", panel, {0, 0}, {1, 1}, {-80, -300}, {0, 10}), body, 34, kInk);
    if (bodyText) *bodyText = &content;
    return dim;
}

// Expects a dialog made by modal(), since the panel is used without a check. The name is the
// object's name and picks the colour, and the visible caption is added by the caller. At x = -170
// and 170, two buttons 300 wide leave a gap of 40 between them.
engine::Button& DevOverlay::addButton(GameObject& dialog, const char* name, float x) {
    GameObject* panel = dialog.findDescendant("Panel");
    GameObject& o = box(name, *panel, {0.5f, 0}, {0.5f, 0}, {300, 96}, {x, 80});
    fill(o, std::string(name) == "closeEarlyBtn" ? kGrey : kGreen);
    return o.addComponent<engine::Button>();
}

void DevOverlay::showVideo(const std::string& tag, engine::Function<void()> completed, engine::Function<void()> closedEarly) {
    // Neither callback of the replaced video is run. On the first call the root is null and
    // close() does nothing.
    close(video_.root.get());  // a new request replaces the waiting one, as the game's slot does
    engine::Ref<engine::Text> countdown;
    GameObject& dialog = modal(std::string(text("Rewarded video", "激励视频")) + " (" + tag + ")",
                               std::to_string(static_cast<int>(kVideoSeconds)), &countdown);
    countdown->setFontSize(120);
    engine::Button& complete = addButton(dialog, "completeBtn", -170);
    words(complete.gameObject(), text("Complete", "看完"), 36, {1, 1, 1, 1});
    // The button starts disabled and faded, and update() enables it in the frame where the
    // countdown reaches zero.
    complete.interactable = false;
    complete.getComponent<engine::Image>()->color.a = kWaitingAlpha;
    engine::Button& early = addButton(dialog, "closeEarlyBtn", 170);
    words(early.gameObject(), text("Close early", "提前关闭"), 36, {1, 1, 1, 1});
    video_ = {&dialog, countdown, &complete, kVideoSeconds};

    // Enter runs this function directly and so bypasses the button's interactable flag, which is
    // why the countdown is tested here too.
    auto finish = [this, completed] {
        if (video_.secondsLeft > 0) return;
        // The dialog is closed before the callback runs. If the callback asks for another video,
        // video_ then holds the new dialog, and closing afterwards would take that one down.
        close(video_.root.get());
        completed();
    };
    // There is no test of the countdown here, so Escape and the grey button work from the first
    // second.
    auto abandon = [this, closedEarly] {
        close(video_.root.get());
        closedEarly();
    };
    complete.onClick.subscribe(*this, finish);
    early.onClick.subscribe(*this, abandon);
    dialogs_.push_back({&dialog, finish, abandon});
}

void DevOverlay::showAlert(const std::string& message) { showDocument("", message); }

void DevOverlay::showDocument(const std::string& title, const std::string& body) {
    GameObject& dialog = modal(title, body, nullptr);
    engine::Button& ok = addButton(dialog, "okBtn", 0);
    words(ok.gameObject(), text("OK", "确定"), 36, {1, 1, 1, 1});
    // The dismiss function outlives this call, so it keeps a Ref to the dialog, and close()
    // ignores the request if that has become null.
    engine::Ref<GameObject> handle = &dialog;
    auto dismiss = [this, handle] { close(handle.get()); };
    ok.onClick.subscribe(*this, dismiss);
    // There is nothing to decide in a document, so Enter and Escape do the same as the button.
    dialogs_.push_back({&dialog, dismiss, dismiss});
}

// A toast sits centred near the bottom, and a label hangs from the top right corner. The label
// step of 74 is its height of 64 plus a gap of 10, so with two notices already listed the next
// label is placed at -50 - 148 = -198.
void DevOverlay::notice(const std::string& message, bool toast) {
    GameObject& o = toast ? box("DevHostToast", gameObject(), {0.5f, 0.12f}, {0.5f, 0.12f}, {900, 80})
                          : box("DevHostLabel", gameObject(), {1, 1}, {1, 1}, {420, 64}, {-230, -50 - 74.0f * notices_.size()});
    fill(o, toast ? kNoticeBack : kLabelBack).raycastTarget = false;
    words(o, message, 32, {1, 1, 1, 1});
    notices_.push_back({&o, kNoticeSeconds});
}

void DevOverlay::showToast(const std::string& message) { notice(message, true); }
void DevOverlay::showLabel(const std::string& message) { notice(message, false); }

void DevOverlay::noteCall(const std::string& method, const std::string& argument) {
    // Long arguments such as JSON are cut to their first 60 bytes to keep the list readable.
    calls_.push_back(method + " " + argument.substr(0, 60));
    // Calls are recorded while the panel is closed as well, so opening it shows up to the last 30.
    if (calls_.size() > kCallsShown) calls_.pop_front();
    refreshCallList();
}

void DevOverlay::toggleCallList() {
    if (GameObject* panel = callPanel_.get()) {
        // Both references are cleared along with the panel. The next toggle then builds a new one,
        // and refreshCallList() has no text to write to in the meantime.
        engine::destroy(panel);
        callPanel_ = nullptr;
        callList_ = nullptr;
        return;
    }
    // Anchored to the left edge over the full height. The offset of 310 is half the width of 620,
    // which puts the panel flush with the edge.
    GameObject& side = box("DevHostCalls", gameObject(), {0, 0}, {0, 1}, {620, 0}, {310, 0});
    callPanel_ = &side;
    fill(side, kNoticeBack).raycastTarget = false;
    GameObject& inner = box("Lines", side, {0, 0}, {1, 1}, {-30, -30});
    callList_ = &words(inner, "", 24, {1, 1, 1, 1}, engine::TextAnchor::UpperLeft);
    refreshCallList();
}

void DevOverlay::refreshCallList() {
    engine::Text* list = callList_.get();
    if (!list) return;
    std::string lines;
    for (const auto& line : calls_) lines += line + "\n";
    list->setText(lines);
}

bool DevOverlay::handleKey(int key) {
    if (key == GLFW_KEY_F1) {
        toggleCallList();
        return true;
    }
    // False means the key was not taken. That covers Enter and Escape while no dialog is open, and
    // other keys at any time.
    if (dialogs_.empty() || (key != GLFW_KEY_ENTER && key != GLFW_KEY_KP_ENTER && key != GLFW_KEY_ESCAPE)) return false;
    // The function is copied out of the entry first, because running it usually calls close(),
    // which erases that entry and would destroy the function while it runs.
    auto action = key == GLFW_KEY_ESCAPE ? dialogs_.back().dismiss : dialogs_.back().confirm;
    action();
    return true;
}

void DevOverlay::close(GameObject* dialog) {
    if (!dialog) return;
    // Entries whose object is already gone are dropped in the same pass, so the last entry is one
    // that Enter and Escape can act on.
    std::erase_if(dialogs_, [&](const Dialog& d) { return d.root.get() == dialog || !d.root; });
    engine::destroy(dialog);
}

void DevOverlay::update() {
    const float dt = engine::Time::unscaledDeltaTime();
    if (video_.root && video_.secondsLeft > 0) {
        // Clamped at zero, and the number shown is rounded up: 4.2 seconds left reads 5, 0.3 reads
        // 1, and 0 appears just when the button becomes usable.
        video_.secondsLeft = std::max(0.0f, video_.secondsLeft - dt);
        if (engine::Text* t = video_.countdown.get()) t->setText(std::to_string(static_cast<int>(std::ceil(video_.secondsLeft))));
        if (engine::Button* b = video_.complete.get()) {
            b->interactable = video_.secondsLeft <= 0;
            b->getComponent<engine::Image>()->color.a = b->interactable ? 1 : kWaitingAlpha;
        }
    }
    // Time is taken off and expired objects are destroyed first. The entries are erased
    // afterwards, as they hold the references needed to destroy them.
    for (Notice& n : notices_)
        if ((n.secondsLeft -= dt) <= 0) engine::destroy(n.root.get());
    std::erase_if(notices_, [](const Notice& n) { return n.secondsLeft <= 0; });
}

}  // namespace desktop
