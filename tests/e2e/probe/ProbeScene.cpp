/*
 * Builds a small scene in code and reports through log lines which input reaches the engine. The
 * canvas carries components that poll fingers, keys and held buttons each frame; finger and button
 * counts are logged only when they change. The click button works by event instead and keeps its
 * count in the key-value store, so the count outlives the scene. Registering only hands over the
 * builder, and the objects appear when the scene is loaded.
 */
#include "ProbeScene.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/input/KeWebGLTouchInputOverride.h"
#include "game/input/TouchButtonManager.h"

namespace probe {
namespace {

using namespace engine;

// With a zero size delta the rectangle is exactly the span between its anchors, whatever the
// canvas scale. Red runs from 0.05 to 0.30 of the width, which is 48 to 288 on a screen 960 wide.
// Pixel checks rely on this.
GameObject& block(const Block& b, GameObject& parent) {
    GameObject& o = createUiObject(b.name, &parent);
    RectTransform& r = *rectTransformOf(o);
    r.setAnchorMin(b.anchorMin);
    r.setAnchorMax(b.anchorMax);
    r.setSizeDelta({0, 0});
    o.addComponent<Image>().color = b.color;
    return o;
}

// Fills the parent with centred white text; the caller may recolour the text it gets back.
Text& label(GameObject& parent, std::string text, int size) {
    GameObject& o = createUiObject("Label", &parent);
    RectTransform& r = *rectTransformOf(o);
    r.setAnchorMin({0, 0});
    r.setAnchorMax({1, 1});
    r.setSizeDelta({0, 0});
    Text& t = o.addComponent<Text>();
    t.setText(std::move(text));
    t.setFontSize(size);
    t.setAlignment(TextAnchor::MiddleCenter);
    t.color = {1, 1, 1, 1};
    // The caption covers the whole button, so it must leave taps to the image beneath it.
    t.raycastTarget = false;
    return t;
}

class ClickCounter final : public Component {
public:
    Ref<Text> caption;

protected:
    void start() override {
        Log::info("probe: stored clicks " + std::to_string(Prefs::getInt(kClicksKey)));
        // The Button has to be on the same object already; build adds it before this component.
        getComponent<Button>()->onClick.subscribe(*this, [this] { count(); });
    }

private:
    void count() {
        const int clicks = Prefs::getInt(kClicksKey) + 1;
        Prefs::setInt(kClicksKey, clicks);
        // Saved before the log line, so whoever waits for that line can restart at once and find
        // the new count.
        Prefs::save();
        if (Text* t = caption.get()) t->setText("Clicks " + std::to_string(clicks));
        Log::info("probe: clicked " + std::to_string(clicks));
    }
};

// Shows that every key, every finger and every canvas size of the page
// reach the engine; the O key opens a page through the engine.
class FrontEndEcho final : public Component {
protected:
    void awake() override {
        Screen::resized().subscribe(*this, [](int w, int h) {
            Log::info("probe: screen " + std::to_string(w) + "x" + std::to_string(h));
        });
    }
    void update() override {
        for (int k = 0; k < kKeyCount; ++k)
            if (Input::getKeyDown(static_cast<Key>(k))) Log::info("probe: key " + std::string(keyName(static_cast<Key>(k))));
        if (Input::getKeyDown(Key::O)) UrlOpener::open(kOpenedPage);
        // The fingers as the interface sees them: through the page's touch bridge.
        const InputSource& fingers = EventSystem::current().inputSource();
        int down = 0;
        // A touch may still be listed once it is done, so those are skipped: three listed with one
        // done gives 2.
        for (int i = 0; i < fingers.touchCount(); ++i) down += fingers.touch(i).isDone() ? 0 : 1;
        // shown_ starts at 0, so nothing is logged until a first finger is down.
        if (down == shown_) return;
        shown_ = down;
        Log::info("probe: fingers " + std::to_string(down));
    }

private:
    int shown_ = 0;
};

// The colour blocks at the sides as multi-touch buttons: how many are held.
class HeldButtons final : public Component {
public:
    std::vector<Ref<game::TouchButton>> buttons;

protected:
    void update() override {
        int held = 0;
        // An empty reference counts as not held.
        for (auto& b : buttons) held += b && b->isHeld() ? 1 : 0;
        if (held == shown_) return;
        shown_ = held;
        Log::info("probe: buttons held " + std::to_string(held));
    }

private:
    int shown_ = 0;
};

// Turns a block into a multi-touch button and enters it in both lists: the manager's, and the one
// HeldButtons counts from. Pressing halves the colour but keeps it opaque, so red 0.90 drops to
// 0.45.
void touchButton(GameObject& block, const Color& color, game::TouchButtonManager& manager, HeldButtons& held) {
    auto& b = block.addComponent<game::TouchButton>();
    b.normalColor = color;
    b.pressedColor = {color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, 1};
    // The handlers outlive this call, so they capture their own copy of the name.
    const std::string name = block.name();
    b.onTouchDown.subscribe([name](Vec2) { Log::info("probe: pressed " + name); });
    b.onTouchUp.subscribe([name] { Log::info("probe: released " + name); });
    manager.touchButtons.push_back(&b);
    held.buttons.push_back(&b);
}

void build(Scene&) {
    GameObject::create(game::KeWebGLTouchInputOverride::kObjectName).addComponent<game::KeWebGLTouchInputOverride>();
    GameObject& root = createUiObject("ProbeCanvas");
    root.addComponent<CanvasScaler>().setMatchWidthOrHeight(0.5f);
    root.addComponent<Canvas>();
    root.addComponent<FrontEndEcho>();
    auto& manager = root.addComponent<game::TouchButtonManager>();
    auto& held = root.addComponent<HeldButtons>();
    for (const Block& b : kBlocks) {
        GameObject& o = block(b, root);
        // Compares addresses, which works because b refers into kBlocks itself. The middle block,
        // Green, stays a plain image; copying b in the loop would make it a button too.
        if (&b != &kBlocks[1]) touchButton(o, b.color, manager, held);
    }
    label(block(kEnglishPanel, root), "Truck Go", 96);
    label(block(kChinesePanel, root), "卡车出发", 96);
    GameObject& button = block(kButton, root);
    button.addComponent<Button>();
    auto& counter = button.addComponent<ClickCounter>();
    // Starts from the stored count, so a restart shows the earlier clicks before any new one.
    Text& caption = label(button, "Clicks " + std::to_string(Prefs::getInt(kClicksKey)), 64);
    caption.color = {0.1f, 0.1f, 0.1f, 1};
    counter.caption = &caption;
}

}  // namespace

void registerProbeScene(Engine& engine) { engine.scenes().registerScene(kSceneName, build); }

}  // namespace probe
