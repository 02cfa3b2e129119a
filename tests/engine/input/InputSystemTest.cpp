/*
 * Checks how queued key, touch and mouse events turn into the state that game code polls. A test
 * queues events on the current InputSystem, runs a frame to apply them, and reads the result
 * through the static Input calls; before that frame the events are invisible. Edges and touch
 * phases belong to a single frame, so events that would hide one another are spread over several
 * frames in the order they were queued. The key name test needs no engine and runs without the
 * fixture.
 */
#include "EngineFixture.h"
#include "engine/input/InputSystem.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// What polling says about one key within one frame. The order held, down, up is the one used in
// the braces of each expectKey call.
struct KeyFrame {
    bool held, down, up;
};

KeyFrame sample(Key k) { return {Input::getKey(k), Input::getKeyDown(k), Input::getKeyUp(k)}; }

void expectKey(Key k, KeyFrame want, const char* when) {
    // A failed check is reported at the lines of this helper, so the trace is what tells which
    // step of the test it came from.
    SCOPED_TRACE(when);
    const KeyFrame got = sample(k);
    EXPECT_EQ(got.held, want.held);
    EXPECT_EQ(got.down, want.down);
    EXPECT_EQ(got.up, want.up);
}

}  // namespace

TEST_F(EngineTest, KeyEdgesLastExactlyOneFrame) {
    auto& input = InputSystem::current();
    input.queueKey(Key::W, true);
    expectKey(Key::W, {false, false, false}, "queued, not yet applied");
    frames(1);
    expectKey(Key::W, {true, true, false}, "frame of the press");
    frames(1);
    expectKey(Key::W, {true, false, false}, "held");
    // In the frame of a release the key already reads as not held, while its up edge is set.
    input.queueKey(Key::W, false);
    frames(1);
    expectKey(Key::W, {false, false, true}, "frame of the release");
    frames(1);
    expectKey(Key::W, {false, false, false}, "released");
}

TEST_F(EngineTest, PressAndReleaseQueuedTogetherSpanTwoFrames) {
    auto& input = InputSystem::current();
    // Applying both at once would leave the key up and hide the press from code that polls. Frame
    // one therefore stops after C goes down; frame two takes C's release and A's press together,
    // as they concern different keys.
    input.queueKey(Key::C, true);
    input.queueKey(Key::C, false);
    input.queueKey(Key::A, true);  // queued after the waiting release: waits too
    frames(1);
    expectKey(Key::C, {true, true, false}, "first frame");
    expectKey(Key::A, {false, false, false}, "first frame");
    frames(1);
    expectKey(Key::C, {false, false, true}, "second frame");
    expectKey(Key::A, {true, true, false}, "second frame");
}

TEST_F(EngineTest, RepeatedDownAndStrayUpChangeNothing) {
    auto& input = InputSystem::current();
    // A release of a key that is not down gives no up edge, nor does it delay the press queued
    // behind it: held and down both show in the first frame.
    input.queueKey(Key::S, false);
    input.queueKey(Key::S, true);
    input.queueKey(Key::S, true);
    frames(1);
    expectKey(Key::S, {true, true, false}, "one press");
    frames(1);
    expectKey(Key::S, {true, false, false}, "still held, no second edge");
    input.queueKey(Key::Count, true);  // not a key: dropped, and never read out of range
    frames(1);
    expectKey(Key::Count, {false, false, false}, "not a key");
}

TEST_F(EngineTest, AxesComeFromWasdAndArrows) {
    struct Case {
        std::vector<Key> held;
        float horizontal, vertical;
    };
    // Opposite keys cancel out, so A with D gives 0, and two keys for the same direction do not
    // add up: W with UpArrow gives 1, not 2.
    const Case cases[] = {
        {{}, 0, 0},
        {{Key::D}, 1, 0},
        {{Key::LeftArrow}, -1, 0},
        {{Key::A, Key::D}, 0, 0},
        {{Key::W, Key::UpArrow}, 0, 1},
        {{Key::S, Key::RightArrow}, 1, -1},
    };
    auto& input = InputSystem::current();
    for (const Case& c : cases) {
        for (Key k : c.held) input.queueKey(k, true);
        frames(1);
        EXPECT_EQ(Input::getAxisRaw(Axis::Horizontal), c.horizontal);
        EXPECT_EQ(Input::getAxisRaw(Axis::Vertical), c.vertical);
        // Keys stay down until released, so without this a row would leak into the next: D still
        // held would turn the LeftArrow row from -1 into 0.
        for (Key k : c.held) input.queueKey(k, false);
        frames(1);
    }
}

TEST_F(EngineTest, TouchPhasesOverFrames) {
    auto& input = InputSystem::current();
    // Falls back to a default Touch when the count is not 1, so a failure is recorded without
    // indexing an empty list.
    auto only = [] {
        EXPECT_EQ(Input::touchCount(), 1);
        return Input::touchCount() == 1 ? Input::touches()[0] : Touch{};
    };
    input.queueTouch(TouchAction::Down, 7, {100, 200});
    frames(1);
    Touch t = only();
    EXPECT_EQ(t.fingerId, 7);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, (Vec2{100, 200}));

    frames(1);
    EXPECT_EQ(only().phase, TouchPhase::Stationary);

    input.queueTouch(TouchAction::Move, 7, {110, 190});
    input.queueTouch(TouchAction::Move, 7, {130, 170});
    frames(1);
    t = only();
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // Measured from where the last frame left the finger: (130, 170) - (100, 200) = (30, -30). The
    // last move alone would give (20, -20).
    EXPECT_EQ(t.deltaPosition, (Vec2{30, -30}));  // both moves of the frame

    frames(1);
    t = only();
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_EQ(t.deltaPosition, (Vec2{0, 0}));

    input.queueTouch(TouchAction::Up, 7, {130, 170});
    frames(1);
    // A lifted finger stays in the list for one more frame so that its Ended phase can be read;
    // the count drops to 0 in the next.
    EXPECT_EQ(only().phase, TouchPhase::Ended);
    frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(EngineTest, QuickTapAndIdReuseKeepEveryPhase) {
    auto& input = InputSystem::current();
    // Down, up, and down again with the same id, all between two frames.
    input.queueTouch(TouchAction::Down, 1, {5, 5});
    input.queueTouch(TouchAction::Up, 1, {5, 5});
    input.queueTouch(TouchAction::Down, 1, {50, 50});
    input.queueTouch(TouchAction::Cancel, 9, {0, 0});  // unknown finger: ignored
    std::vector<TouchPhase> phases;
    for (int i = 0; i < 4; ++i) {
        frames(1);
        // A frame without touches is noted as Stationary, which differs from the phases wanted in
        // the first three frames.
        phases.push_back(Input::touchCount() ? Input::touches()[0].phase : TouchPhase::Stationary);
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                                TouchPhase::Stationary}));
    EXPECT_EQ(Input::touches()[0].position, (Vec2{50, 50}));
}

TEST_F(EngineTest, TwoFingersAreKeptApart) {
    auto& input = InputSystem::current();
    input.queueTouch(TouchAction::Down, 1, {10, 10});
    input.queueTouch(TouchAction::Down, 2, {20, 20});
    frames(1);
    input.queueTouch(TouchAction::Move, 2, {25, 20});
    input.queueTouch(TouchAction::Up, 1, {10, 10});
    // Events of different fingers do not wait for each other: the move of 2 and the lift of 1 both
    // show in this frame.
    frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Moved);
    frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    // Finger 2 was at index 1 a frame ago and is now at index 0, so a finger has to be followed by
    // its fingerId, not by its place in the list.
    EXPECT_EQ(Input::touches()[0].fingerId, 2);
}

TEST_F(EngineTest, MouseButtonsAndPosition) {
    auto& input = InputSystem::current();
    // No mouse is reported until a mouse event has been applied.
    EXPECT_FALSE(Input::mousePresent());
    input.queueMouseMove({300, 400});
    input.queueMouseButton(1, true);
    input.queueMouseButton(7, true);  // no such button: dropped
    frames(1);
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_EQ(Input::mousePosition(), (Vec2{300, 400}));
    EXPECT_TRUE(Input::getMouseButtonDown(1));
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_FALSE(Input::getMouseButton(7));
    input.queueMouseButton(1, false);
    frames(1);
    EXPECT_TRUE(Input::getMouseButtonUp(1));
    EXPECT_FALSE(Input::getMouseButton(1));
}

TEST(KeyNames, ReadBackAndIgnoreCase) {
    // The round trip runs over the whole enum, so two keys sharing one name would fail for at
    // least one of them.
    for (int i = 0; i < kKeyCount; ++i) {
        const Key k = static_cast<Key>(i);
        EXPECT_EQ(keyFromName(keyName(k)), k) << keyName(k);
    }
    EXPECT_EQ(keyFromName("leftshift"), Key::LeftShift);
    EXPECT_EQ(keyFromName("w"), Key::W);
    EXPECT_EQ(keyFromName("5"), Key::Digit5);
    EXPECT_FALSE(keyFromName("Hyper").has_value());
    EXPECT_FALSE(keyFromName("").has_value());
}

TEST_F(EngineTest, GestureQueuedAtOnceKeepsWhereItBegan) {
    auto& input = InputSystem::current();
    input.queueTouch(TouchAction::Down, 4, {0, 0});
    input.queueTouch(TouchAction::Move, 4, {0, 50});
    input.queueTouch(TouchAction::Up, 4, {0, 50});
    frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::touches()[0].position, (Vec2{0, 0}));  // the move waits for the next frame
    frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    // The waiting move and the lift share the second frame, so the Ended touch still carries the
    // whole way from (0, 0) to (0, 50). Had the move been applied in the first frame, the gesture
    // would seem to begin at (0, 50).
    EXPECT_EQ(Input::touches()[0].deltaPosition, (Vec2{0, 50}));
}
