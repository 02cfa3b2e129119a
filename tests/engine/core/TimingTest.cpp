/*
 * Checks timed calls, routines and fixed steps as frames are run by hand. run advances by seconds
 * of real time and frames by a number of frames; game time is real time multiplied by the time
 * scale. Timed calls and routines belong to a component: both end with its object, but only
 * routines stop when it is deactivated. A routine runs inside startRoutine up to its first wait
 * and goes on in later frames.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// A component whose routines and timed calls are set from the test.
struct Host : Component {};

class TimingTest : public testing_support::EngineTest {
protected:
    // Makes the object on first use and keeps a plain pointer, which is not reset when the object
    // is destroyed; a test that destroys it must not call host() after the frame that removes it.
    Host& host() {
        if (!host_) host_ = &GameObject::create("Host").addComponent<Host>();
        return *host_;
    }
    std::vector<std::string> events;
    Host* host_ = nullptr;
};

TEST_F(TimingTest, GameTimeWorkFollowsTheTimeScaleAndRealTimeWaitsDoNot) {
    Time::setTimeScale(0.01f);
    host().invoke("GameTimer", 0.5f, [&] { events.push_back("timed"); });
    // The list is passed as a parameter, not captured: the lambda object is gone after this
    // statement, while the parameters live on in the coroutine.
    host().startRoutine([](std::vector<std::string>& ev) -> Routine {
        co_await WaitForSeconds{0.5f};
        ev.push_back("game wait");
    }(events));
    host().startRoutine([](std::vector<std::string>& ev) -> Routine {
        co_await WaitForSecondsRealtime{0.5f};
        ev.push_back("real wait");
    }(events));

    // 0.55 s is past the real wait but makes only 0.0055 s of game time.
    run(0.55);
    EXPECT_THAT(events, ElementsAre("real wait"));
    run(48.0);
    EXPECT_THAT(events, ElementsAre("real wait"));
    run(2.0);  // 50 s of real time are 0.5 s of game time
    EXPECT_THAT(events, ElementsAre("real wait", "timed", "game wait"));
}

TEST_F(TimingTest, RepeatingCallsRunEveryPeriodUntilCancelledByName) {
    int ticks = 0, other = 0;
    host().invokeRepeating("GameTimer", 0, 1, [&] { ++ticks; });
    host().invokeRepeating("Other", 0.5f, 1, [&] { ++other; });
    run(3.01);
    EXPECT_EQ(ticks, 4);  // at 0, 1, 2, 3
    EXPECT_TRUE(host().isInvoking("GameTimer"));
    host().cancelInvoke("GameTimer");
    EXPECT_FALSE(host().isInvoking("GameTimer"));
    EXPECT_TRUE(host().isInvoking());
    run(2.0);
    EXPECT_EQ(ticks, 4);
    // Calls at 0.5, 1.5, 2.5, 3.5 and 4.5 s, within the 5.01 s run so far.
    EXPECT_EQ(other, 5);
    host().cancelInvoke();
    EXPECT_FALSE(host().isInvoking());
}

TEST_F(TimingTest, TimedCallsKeepRunningOnAnInactiveObjectButDieWithIt) {
    int ticks = 0;
    host().invokeRepeating("Tick", 0, 0.5f, [&] { ++ticks; });
    host().gameObject().setActive(false);
    run(1.01);
    // Calls at 0, 0.5 and 1.0 s, all of them while the object was inactive.
    EXPECT_EQ(ticks, 3);
    destroy(&host().gameObject());
    run(2.0);
    EXPECT_EQ(ticks, 3);
}

TEST_F(TimingTest, RoutinesStopWhenTheObjectIsDeactivatedOrDestroyed) {
    auto counter = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame{};
        }
    };
    int a = 0, b = 0;
    host().startRoutine(counter(a));
    auto& other = GameObject::create("Other").addComponent<Host>();
    other.startRoutine(counter(b));
    frames(3);
    // One count inside startRoutine and one in each of the three frames.
    EXPECT_EQ(a, 4);
    host().gameObject().setActive(false);
    destroy(&other.gameObject());
    frames(3);
    host().gameObject().setActive(true);
    frames(3);
    EXPECT_EQ(a, 4);  // a deactivated routine does not come back
    EXPECT_EQ(b, 5);  // destruction waits for the end of the frame
    EXPECT_EQ(engine().routines().count(), 0u);
}

TEST_F(TimingTest, RoutineCanDeactivateItsOwnObject) {
    int after = 0;
    host().startRoutine([](Host& h, int& n) -> Routine {
        co_await NextFrame{};
        h.gameObject().setActive(false);
        ++n;  // the current step still ends
        co_await NextFrame{};
        // Not reached: the routine is not resumed once its object is inactive.
        ++n;
    }(host(), after));
    frames(4);
    EXPECT_EQ(after, 1);
}

TEST_F(TimingTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    auto child = [](std::vector<std::string>& ev) -> Routine {
        ev.push_back("child begins");
        co_await WaitForSeconds{0.1f};
        ev.push_back("child ends");
    };
    host().startRoutine([](std::vector<std::string>& ev, auto makeChild) -> Routine {
        ev.push_back("parent begins");
        // Waiting on a routine starts it within the same step, so both "begins" entries are there
        // before any frame runs.
        co_await makeChild(ev);
        ev.push_back("parent ends");
    }(events, child));
    // Started routines run at once up to their first wait.
    EXPECT_THAT(events, ElementsAre("parent begins", "child begins"));
    run(0.2);
    EXPECT_THAT(events, ElementsAre("parent begins", "child begins", "child ends", "parent ends"));
}

TEST_F(TimingTest, WaitUntilAndFailingRoutines) {
    bool flag = false;
    host().startRoutine([](bool& f, std::vector<std::string>& ev) -> Routine {
        co_await WaitUntil{[&f] { return f; }};
        ev.push_back("flag seen");
        // The exception does not leave the frame: it is logged with the object's name and the
        // routine is removed, so the count ends at 0.
        throw std::runtime_error("boom");
    }(flag, events));
    frames(5);
    EXPECT_TRUE(events.empty());
    flag = true;
    frames(1);
    EXPECT_THAT(events, ElementsAre("flag seen"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Host (Host): routine failed: boom"));
    EXPECT_EQ(engine().routines().count(), 0u);
}

TEST_F(TimingTest, StartingARoutineOnAnInactiveObjectIsRefused) {
    host().gameObject().setActive(false);
    bool ran = false;
    host().startRoutine([](bool& r) -> Routine {
        // Calling the lambda only makes the routine; its body waits for startRoutine, which would
        // set this at once if it accepted the start.
        r = true;
        co_return;
    }(ran));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.contains(LogLevel::Error, "a routine cannot start while the object is inactive"));
}

TEST_F(TimingTest, DeltaTimesAndTheCapOnLongFrames) {
    Time::setTimeScale(0.5f);
    engine().tick(0.1);
    EXPECT_FLOAT_EQ(engine().time().unscaledDeltaTime, 0.1f);
    EXPECT_FLOAT_EQ(engine().time().deltaTime, 0.05f);
    engine().tick(5.0);  // a stalled tab: capped, but the wall clock still moves
    EXPECT_FLOAT_EQ(engine().time().unscaledDeltaTime, 1.0f / 3.0f);
    // The clock takes the full 5.1 s and shows whole seconds; had it followed the capped frame, it
    // would have moved by less than half a second.
    EXPECT_EQ(clock().now(), (DateTime{2026, 12, 23, 10, 0, 5}));
}

TEST_F(TimingTest, FixedStepsAreFiftyPerSecondOfGameTime) {
    struct Physics : Component {
        int steps = 0;
        void fixedUpdate() override { ++steps; }
    };
    auto& p = GameObject::create("Physics").addComponent<Physics>();
    run(1.0);
    EXPECT_NEAR(p.steps, 50, 1);
    p.steps = 0;
    Time::setTimeScale(0.01f);
    // One real second is now 0.01 s of game time, half of the 0.02 s a step takes, so no step
    // falls due.
    run(1.0);
    EXPECT_EQ(p.steps, 0);
}

}  // namespace
