/*
 * Checks what a programming mistake leads to: a release build throws ProgrammerError, which the
 * frame logs before going on, and a debug build stops the process. NDEBUG picks the tests that are
 * compiled; a debug build on a platform without death tests gets none of them. Both halves use a
 * component that reads a destroyed object through its Ref.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProgrammerError.h"

using namespace engine;

namespace {

// Reads an object through a handle it kept, as a callback may after the
// object went.
class Keeper final : public Component {
public:
    Ref<GameObject> kept;
    int updates = 0;

protected:
    void update() override {
        // Counted before the read, so updates that fail are counted as well.
        ++updates;
        (void)kept->name();
    }
};

// Made on the stack in the tests instead of through addComponent, so it belongs to no object.
class Loose final : public Component {};

class ProgrammerErrorTest : public testing_support::EngineTest {
protected:
    // The other object is still there when this returns. It lives through the next frame, and from
    // the second frame on the keeper's read fails.
    Keeper& keeperOfAGoneObject() {
        auto& keeper = GameObject::create("Keeper").addComponent<Keeper>();
        GameObject& other = GameObject::create("Other");
        keeper.kept = &other;
        destroy(&other);
        return keeper;
    }
};

}  // namespace

#ifdef NDEBUG

TEST_F(ProgrammerErrorTest, ReleaseBuildsLogTheMistakeAtTheBoundaryAndGoOn) {
    Keeper& keeper = keeperOfAGoneObject();
    frames(3);
    EXPECT_EQ(keeper.updates, 3);
    EXPECT_EQ(log.count(LogLevel::Error), 2u);  // the first update ran while the object still lived
    EXPECT_TRUE(log.contains(LogLevel::Error, "Keeper (Keeper): update failed: Ref: dereferenced"));

    Loose loose;
    EXPECT_THROW(loose.gameObject(), ProgrammerError);
    EXPECT_THROW(loose.name(), ProgrammerError);
}

// Uses no fixture, as EngineTest would bring an engine with it.
TEST(ProgrammerError, ReleaseBuildsThrowWhenNoEngineRuns) {
    EXPECT_FALSE(Engine::exists());
    EXPECT_THROW(Engine::current(), ProgrammerError);
}

#elif GTEST_HAS_DEATH_TEST

using ProgrammerErrorDeathTest = ProgrammerErrorTest;

TEST_F(ProgrammerErrorDeathTest, DebugBuildsStopAtADeadHandle) {
    Keeper& keeper = keeperOfAGoneObject();
    frames(1);  // the object still lives in the frame it is destroyed in
    EXPECT_EQ(keeper.updates, 1);
    // The statement runs in a child process, so the keeper and the engine of this process stay as
    // they were.
    EXPECT_DEATH(frames(1), "Ref: dereferenced, but its object is gone");
    Ref<GameObject> never;
    EXPECT_DEATH((void)*never, "Ref: dereferenced");
}

TEST_F(ProgrammerErrorDeathTest, DebugBuildsStopAtAComponentWithoutObject) {
    Loose loose;
    EXPECT_DEATH((void)loose.gameObject(), "Component::gameObject\\(\\): the component belongs to no object");
    EXPECT_DEATH((void)loose.transform(), "belongs to no object");
}

TEST(EngineCurrentDeathTest, DebugBuildsStopWhenNoEngineRuns) {
    EXPECT_FALSE(Engine::exists());
    EXPECT_DEATH((void)Engine::current(), "Engine::current\\(\\): no engine is running");
}

#endif
