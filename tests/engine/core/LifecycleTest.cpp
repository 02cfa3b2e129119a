/*
 * Drives objects and components through frames and checks when each lifecycle step runs. Recorder
 * components write "label:step" lines into one shared journal, which the tests compare with the
 * expected order. Waking and enabling happen within the call that causes them, while start, update
 * and destruction wait for a frame. The last tests cover lookups by tag and type, and reparenting.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "Recorder.h"
#include "engine/core/GameObject.h"

using namespace engine;
using testing::ElementsAre;
using testing_support::Recorder;

namespace {

class LifecycleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal belongs to the class, not to an instance, so lines of an earlier test could
        // still be in it.
        Recorder::journal().clear();
    }
    std::vector<std::string>& journal() { return Recorder::journal(); }
    Recorder& addRecorder(GameObject& o, std::string label) {
        return o.addComponent<Recorder>(std::move(label));
    }
};

TEST_F(LifecycleTest, StepsRunInOrderAndStartWaitsForTheFirstFrame) {
    auto& truck = GameObject::create("Truck");
    addRecorder(truck, "A");
    EXPECT_THAT(journal(), ElementsAre("A:awake", "A:enable"));
    frames(2);
    EXPECT_THAT(journal(), ElementsAre("A:awake", "A:enable", "A:start", "A:update", "A:update"));
    journal().clear();
    // Disabling is reported here, so the later destruction adds only A:destroy and no second
    // A:disable.
    truck.setActive(false);
    frames(1);
    destroy(&truck);
    frames(1);
    EXPECT_THAT(journal(), ElementsAre("A:disable", "A:destroy"));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    auto& parent = GameObject::create("Parent");
    parent.setActive(false);
    // The child is active itself and held back only by its parent, so adding a component does not
    // wake it until the parent's setActive(true).
    auto& child = GameObject::create("Child", &parent);
    addRecorder(child, "C");
    frames(3);
    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    EXPECT_THAT(journal(), ElementsAre("C:awake", "C:enable"));
    frames(1);
    EXPECT_THAT(journal(), ElementsAre("C:awake", "C:enable", "C:start", "C:update"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool spawned = false;
        void update() override {
            // Without the flag each frame would spawn another object and add lines to a journal
            // that is compared whole.
            if (spawned) return;
            spawned = true;
            GameObject::create("Spawned").addComponent<Recorder>("S");
        }
    };
    GameObject::create("Spawner").addComponent<Spawner>();
    frames(1);
    EXPECT_THAT(journal(), ElementsAre("S:awake", "S:enable"));
    frames(1);
    EXPECT_THAT(journal(), ElementsAre("S:awake", "S:enable", "S:start", "S:update"));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesAndStartsWhenEnabled) {
    auto& r = addRecorder(GameObject::create("Truck"), "A");
    // Disabled before any frame has run, so start is still owed; it comes after the second enable,
    // just ahead of the first update.
    r.setEnabled(false);
    frames(2);
    EXPECT_THAT(journal(), ElementsAre("A:awake", "A:enable", "A:disable"));
    r.setEnabled(true);
    frames(1);
    EXPECT_THAT(journal(), ElementsAre("A:awake", "A:enable", "A:disable", "A:enable", "A:start", "A:update"));
}

TEST_F(LifecycleTest, DestructionIsDeferredAndHandlesGoEmpty) {
    auto& parent = GameObject::create("Parent");
    auto& child = GameObject::create("Child", &parent);
    auto& rec = addRecorder(child, "C");
    // Handles do not keep their object alive: both turn false, and get() gives null, once the
    // destruction of the parent is carried out and takes the child with it.
    Ref<GameObject> parentRef = &parent;
    Ref<Recorder> recRef = &rec;
    frames(1);
    journal().clear();

    destroy(&parent);
    // Still there until the end of the next frame, which updates it once more.
    EXPECT_TRUE(parentRef);
    EXPECT_NE(GameObject::find("Child"), nullptr);
    frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(recRef.get(), nullptr);
    EXPECT_EQ(GameObject::find("Child"), nullptr);
    EXPECT_THAT(journal(), ElementsAre("C:update", "C:disable", "C:destroy"));
    destroy(parentRef.get());  // destroying nothing is harmless
    frames(1);
}

TEST_F(LifecycleTest, DestroyingTwiceInOneFrameTearsDownOnce) {
    auto& o = GameObject::create("Truck");
    addRecorder(o, "A");
    destroy(&o);
    destroy(&o);
    frames(1);
    // Counts A:destroy alone, since the journal also holds the other steps.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "A:destroy"), 1);
}

TEST_F(LifecycleTest, DelayedDestroyFollowsGameTime) {
    auto& o = GameObject::create("Smoke");
    Ref<GameObject> ref = &o;
    destroy(&o, 1.0f);
    // 0.9 s stays under the delay of 1 s; the next 0.2 s bring the total to 1.1 s, past it.
    run(0.9);
    EXPECT_TRUE(ref);
    run(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsTheObject) {
    auto& o = GameObject::create("Truck");
    auto& r = addRecorder(o, "A");
    frames(1);
    destroy(&r);
    frames(1);
    EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
    EXPECT_NE(GameObject::find("Truck"), nullptr);
}

TEST_F(LifecycleTest, AFailingUpdateIsLoggedAndTheFrameGoesOn) {
    auto& bad = addRecorder(GameObject::create("BadTruck"), "B");
    bad.throwInUpdate = true;
    // Created after the failing object, and still has to get its update in both frames.
    addRecorder(GameObject::create("GoodTruck"), "G");
    frames(2);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "G:update"), 2);
    EXPECT_TRUE(log.contains(LogLevel::Error, "BadTruck (Recorder): update failed: wheel fell off"));
}

TEST_F(LifecycleTest, LookupsByTagAndTypeSeeActiveObjectsUnlessAsked) {
    auto& a = GameObject::create("A");
    a.setTag("FD");
    auto& b = GameObject::create("B");
    b.setTag("FD");
    // Hidden is never deactivated itself; it drops out of the searches because its parent B is
    // inactive. Passing true makes a search include it.
    auto& hidden = GameObject::create("Hidden", &b);
    hidden.addComponent<Recorder>();
    b.setActive(false);
    EXPECT_EQ(GameObject::findGameObjectsWithTag("FD"), std::vector<GameObject*>{&a});
    EXPECT_EQ(GameObject::findWithTag("Player"), nullptr);
    EXPECT_EQ(b.getComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(b.getComponentInChildren<Recorder>(true), nullptr);
    // The upward search begins at the object itself and works while it is inactive, so Hidden's
    // own transform is the one found.
    EXPECT_EQ(hidden.getComponentInParent<Transform>(), &hidden.transform());
    EXPECT_TRUE(GameObject::findObjectsOfType<Recorder>().empty());
    EXPECT_EQ(GameObject::findObjectsOfType<Recorder>(true).size(), 1u);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPositionAndOrdersSiblings) {
    auto& a = GameObject::create("A");
    a.transform().setLocalPosition({10, 0, 0});
    a.transform().setLocalScale({2, 2, 2});
    auto& b = GameObject::create("B");
    b.transform().setLocalPosition({14, 4, 0});
    // The local position is recomputed so that the world position stays. Under a parent at x 10
    // with scale 2 that gives (14 - 10) / 2 = 2 and (4 - 0) / 2 = 2.
    b.setParent(&a);
    EXPECT_EQ(b.transform().localPosition(), (Vec3{2, 2, 0}));
    EXPECT_EQ(b.transform().position(), (Vec3{14, 4, 0}));
    auto& c = GameObject::create("C", &a);
    EXPECT_EQ(c.siblingIndex(), 1u);
    c.setAsFirstSibling();
    EXPECT_EQ(a.child(0), &c);
    EXPECT_EQ(a.findPath("B"), &b);
}

}  // namespace
