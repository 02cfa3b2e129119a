/*
 * Feeds touches and mouse input to the engine and checks which widgets get pointer events, and in
 * what order. A test queues input and runs frames; during those the event system finds the widget
 * under the pointer and calls its handlers. Recorders and button handlers append to one shared
 * list, so the order across widgets can be compared as a whole. Queued input has no effect until a
 * frame runs. Later tests cover handlers that throw, destroy widgets or create services in the
 * middle of a frame.
 */
#include <stdexcept>
#include <utility>

#include "UiFixture.h"
#include "WavBytes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Writes "name:event" for every pointer event it receives.
class Recorder final : public Component,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler {
public:
    // Not owned. It must be set before the first event, because note() uses it unchecked;
    // recorded() does so right after adding the component.
    std::vector<std::string>* events = nullptr;
    void onPointerEnter(const PointerEventData&) override { note("enter"); }
    void onPointerExit(const PointerEventData&) override { note("exit"); }
    void onPointerDown(const PointerEventData&) override { note("down"); }
    void onPointerUp(const PointerEventData&) override { note("up"); }
    void onPointerClick(const PointerEventData&) override { note("click"); }

private:
    void note(const char* what) { events->push_back(name() + ":" + what); }
};

class Pointer : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = &makeCanvas().gameObject();
    }
    // Without a parent the box goes on the default canvas, above the siblings already there.
    // Position and size are in reference units.
    GameObject& recorded(std::string name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = makeBox(std::move(name), parent ? *parent : *canvas, pos, size);
        o.addComponent<Recorder>().events = &events;
        return o;
    }
    Button& button(std::string name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
        Button& b = makeBox(std::move(name), parent ? *parent : *canvas, pos, size).addComponent<Button>();
        // The name is copied into the handler, so writing the entry does not need the button.
        b.onClick.subscribe([this, n = b.name()] { events.push_back(n + ":click"); });
        return b;
    }
    // Gives screen pixels, the unit that input is queued in, so tests need not work out the canvas
    // scale.
    Vec2 centreOf(GameObject& o) { return rect(o).screenCenter(); }

    GameObject* canvas = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(Pointer, TapDeliversEnterDownUpClickExitToTheWidget) {
    GameObject& a = recorded("A", {0, 0}, {200, 100});
    // The exit comes last because a lifted finger no longer points at anything. The mouse test
    // below ends without one.
    tap(centreOf(a));
    EXPECT_EQ(events, (Events{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
}

TEST_F(Pointer, OverlayCoveringAButtonTakesThePointer) {
    Button& play = button("play", {0, 0}, {200, 100});
    recorded("Overlay", {0, 0}, {1920, 1080});  // later sibling: drawn above
    tap(centreOf(play.gameObject()));
    EXPECT_EQ(events, (Events{"Overlay:enter", "Overlay:down", "Overlay:up", "Overlay:click", "Overlay:exit"}));
}

TEST_F(Pointer, ClickNeedsDownAndUpOverTheSameWidget) {
    GameObject& a = recorded("A", {-300, 0}, {200, 100});
    GameObject& b = recorded("B", {300, 0}, {200, 100});
    touch(TouchAction::Down, centreOf(a));
    frames(1);
    // Sliding off A sends its exit and B's enter at once, although the finger is still pressed.
    touch(TouchAction::Move, centreOf(b));
    frames(1);
    touch(TouchAction::Up, centreOf(b));
    frames(1);
    // The up goes to the widget that took the down; nobody clicks.
    EXPECT_EQ(events, (Events{"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}));
}

TEST_F(Pointer, NonInteractableButtonBlocksButDoesNotClick) {
    Button& below = button("below", {0, 0}, {400, 200});
    Button& locked = button("locked", {0, 0}, {200, 100});
    locked.interactable = false;
    tap(centreOf(locked.gameObject()));
    // An entry from "below" would mean the tap fell through the locked button, one from "locked"
    // that the flag was ignored.
    EXPECT_TRUE(events.empty());
    locked.interactable = true;
    tap(centreOf(locked.gameObject()));
    EXPECT_EQ(events, (Events{"locked:click"}));
    (void)below;
}

TEST_F(Pointer, CanvasGroupsSwitchClicksAndHits) {
    Button& below = button("below", {0, 0}, {400, 200});
    // The panel has no graphic of its own, so only its button can cover the one below.
    GameObject& panel = createUiObject("Panel", canvas);
    auto& group = panel.addComponent<CanvasGroup>();
    Button& inPanel = button("inPanel", {0, 0}, {200, 100}, &panel);
    const Vec2 at = centreOf(inPanel.gameObject());

    group.interactable = false;  // the panel's button still covers the one below
    tap(at);
    EXPECT_TRUE(events.empty());

    group.interactable = true;
    group.blocksRaycasts = false;  // the pointer goes through the whole panel
    tap(at);
    EXPECT_EQ(events, (Events{"below:click"}));

    events.clear();
    // Blocking is switched back on so that only the inactive panel can explain why the tap reaches
    // the lower button.
    group.blocksRaycasts = true;
    panel.setActive(false);  // inactive objects are not hit either
    tap(at);
    EXPECT_EQ(events, (Events{"below:click"}));
    (void)below;
}

TEST_F(Pointer, HitOnALabelClicksTheButtonAroundIt) {
    Button& ok = button("ok", {0, 0}, {200, 100});
    // The label lies over the middle of the button and handles no clicks itself, so the click has
    // to climb to its parent.
    GameObject& label = createUiObject("Label", &ok.gameObject());
    label.addComponent<Text>().setText("OK");
    ASSERT_FALSE(ok.gameObject().getComponent<Recorder>());
    tap(centreOf(label));
    EXPECT_EQ(events, (Events{"ok:click"}));
}

TEST_F(Pointer, HigherSortOrderCanvasIsOnTopWhateverItsCreationOrder) {
    Button& low = button("low", {0, 0}, {200, 100});
    GameObject& top = makeCanvas("Top", 5).gameObject();
    Button& high = button("high", {0, 0}, {200, 100}, &top);
    // Moving the default canvas to the end makes it last among its siblings too. Only the sorting
    // orders, 5 against 1, can now put "Top" in front.
    rect(*canvas).gameObject().setAsLastSibling();
    canvas->getComponent<Canvas>()->setSortingOrder(1);
    tap(centreOf(low.gameObject()));
    EXPECT_EQ(events, (Events{"high:click"}));

    std::vector<RaycastResult> hits;
    raycastAll(centreOf(low.gameObject()), hits);
    ASSERT_EQ(hits.size(), 2u);
    // Hits are listed from front to back.
    EXPECT_EQ(hits[0].gameObject, &high.gameObject());
    EXPECT_EQ(hits[1].gameObject, &low.gameObject());
    // The vector still holds two hits here. A size of 1 afterwards shows that the call replaces
    // the contents and does not append.
    raycastCanvas(*canvas->getComponent<Canvas>(), centreOf(low.gameObject()), hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject, &low.gameObject());
}

TEST_F(Pointer, MouseHoversAndClicksWithTheLeftButton) {
    GameObject& a = recorded("A", {-300, 0}, {200, 100});
    GameObject& b = recorded("B", {300, 0}, {200, 100});
    auto& input = InputSystem::current();
    input.queueMouseMove(centreOf(a));
    frames(1);
    input.queueMouseMove(centreOf(b));
    frames(1);
    // Press and release are queued together, before any frame sees the button held, and must still
    // give a full click. The mouse stays over B, so no exit follows.
    input.queueMouseButton(0, true);
    input.queueMouseButton(0, false);
    frames(2);
    EXPECT_EQ(events, (Events{"A:enter", "A:exit", "B:enter", "B:down", "B:up", "B:click"}));
}

TEST_F(Pointer, FailingClickHandlerIsLoggedAndPlayGoesOn) {
    Button& b = button("boom", {0, 0}, {200, 100});
    // Subscribed after the recording handler that button() adds, so the throw comes from the
    // second handler of the same click.
    b.onClick.subscribe([]() { throw std::runtime_error("bad handler"); });
    tap(centreOf(b.gameObject()));
    EXPECT_TRUE(log.contains(LogLevel::Error, "bad handler"));
    frames(1);
    // Two frames from tap() and one more: the exception did not stop the frame loop.
    EXPECT_EQ(Time::frameCount(), 3);
}

TEST_F(Pointer, ClickHandlerMayDestroyAndCreateWidgets) {
    Button& b = button("close", {0, 0}, {200, 100});
    // The button is destroyed while its own click is being delivered, and a new widget takes its
    // place under the same point.
    b.onClick.subscribe([&] {
        destroy(&b.gameObject());
        recorded("Next", {0, 0}, {200, 100});
    });
    tap(centreOf(b.gameObject()));
    frames(1);
    EXPECT_EQ(GameObject::find("close"), nullptr);
    // "Next" records nothing, because the finger was already up when it appeared.
    EXPECT_EQ(events, (Events{"close:click"}));
}

namespace {

// A page bridge in miniature: it reports whatever touches the test sets.
class ScriptedSource final : public Component, public InputSource {
public:
    std::vector<Touch> touches;
    int touchCount() const override { return static_cast<int>(touches.size()); }
    // An index outside the list throws.
    Touch touch(int i) const override { return touches.at(static_cast<std::size_t>(i)); }
    bool mousePresent() const override { return false; }
    Vec2 mousePosition() const override { return {}; }
    bool mouseButton(int) const override { return false; }
    bool mouseButtonDown(int) const override { return false; }
    bool mouseButtonUp(int) const override { return false; }
};

}  // namespace

TEST_F(Pointer, InstalledInputSourceFeedsThePointerUntilItsOwnerGoes) {
    Button& b = button("b", {0, 0}, {200, 100});
    auto& source = GameObject::create("EventSystem").addComponent<ScriptedSource>();
    // The component is passed both as the source and as the owner whose destruction ends the
    // installation.
    EventSystem::current().setInputSource(source, source);
    EXPECT_TRUE(EventSystem::current().isInputSource(source));

    // Start and end between two frames: the finger is seen only as ended, and
    // this source keeps reporting it so: one click.
    source.touches = {{3, centreOf(b.gameObject()), {}, TouchPhase::Ended}};
    frames(1);
    EXPECT_EQ(events, (Events{"b:click"}));
    // These two frames also show the source's ended finger again, so an unchanged list means it is
    // not clicked twice either.
    tap(centreOf(b.gameObject()));  // the engine's own input is not read meanwhile
    EXPECT_EQ(events.size(), 1u);

    // The frame after the destruction lets the owner go before the engine's own input is tried
    // again.
    destroy(&source.gameObject());
    frames(1);
    tap(centreOf(b.gameObject()));
    EXPECT_EQ(events, (Events{"b:click", "b:click"}));
}

TEST_F(Pointer, SecondFingerDoesNotTakeOverTheFirst) {
    GameObject& a = recorded("A", {-300, 0}, {200, 100});
    GameObject& b = recorded("B", {300, 0}, {200, 100});
    touch(TouchAction::Down, centreOf(a), 1);
    frames(1);
    // The second finger lands on B while the first still holds A. It also lifts first, so a
    // pointer that followed it would leave entries from B.
    touch(TouchAction::Down, centreOf(b), 2);
    frames(1);
    touch(TouchAction::Up, centreOf(b), 2);
    touch(TouchAction::Up, centreOf(a), 1);
    frames(2);
    EXPECT_EQ(events, (Events{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
}

namespace {
// Each N makes a separate type and so a separate service. It joins the pointer phase, the one in
// which the clicks that create it run.
template <int N>
struct FirstUsedInAClick final : EngineService {
    FirstUsedInAClick() : EngineService(FramePhase::PointerEvents) {}
    int inputSteps = 0;
    void onPhase() override { ++inputSteps; }
};
// The fold asks for the services one by one in the order of N, so with nine of them
// FirstUsedInAClick<8> is added last.
template <int... N>
void useServices(std::integer_sequence<int, N...>) {
    (Engine::current().service<FirstUsedInAClick<N>>(), ...);
}
}  // namespace

TEST_F(Pointer, ClickHandlerMayBeTheFirstUserOfServices) {
    // Clicks run inside the input step, while the engine walks its services:
    // enough new ones to make the list grow.
    Button& b = button("b", {0, 0}, {200, 100});
    b.onClick.subscribe([] { useServices(std::make_integer_sequence<int, 9>{}); });
    // tap() runs two frames and the click falls in the second. With the extra frame the new
    // services see frames 2 and 3, hence the count of 2.
    tap(centreOf(b.gameObject()));
    frames(1);
    // Its input hook ran in the frame of the click, after the event system, and in the next.
    EXPECT_EQ(engine().service<FirstUsedInAClick<8>>().inputSteps, 2);
}

TEST_F(Pointer, ClickHandlersRunAfterTheFramesAudioStep) {
    // The canvas made the event system before anything used audio; audio
    // still goes first, so a load asked for a frame before the click is
    // done when the click handler looks.
    testing_support::addToneClip("Sounds/Test", 0.1);
    Button& b = button("b", {0, 0}, {200, 100});
    // Empty until the load is requested. The click handler dereferences it, so the request has to
    // be made before the finger lifts.
    std::shared_ptr<AudioClipRequest> request;
    bool doneAtClick = false;
    b.onClick.subscribe([&] { doneAtClick = request->isDone(); });
    // Down gets a frame of its own, unlike in tap(), so that the load can be requested between
    // press and release.
    touch(TouchAction::Down, centreOf(b.gameObject()));
    frames(1);
    request = AudioClip::loadAsync("Sounds/Test");
    touch(TouchAction::Up, centreOf(b.gameObject()));
    frames(1);
    // Confirms that the handler ran at all; otherwise a false doneAtClick could just mean there
    // was no click.
    ASSERT_EQ(events, (Events{"b:click"}));
    EXPECT_TRUE(doneAtClick);
}
