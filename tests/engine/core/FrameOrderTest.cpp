/*
 * Runs one engine tick with a probe service in each phase and a component that records its
 * callbacks, then compares the shared journal with the expected order. This is repeated for every
 * order in which the services can be first used, so that creation order cannot influence the
 * frame.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The engine creates the probes and the component itself, so they share this one list instead of
// being handed one.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

// The phase is a template argument so that each probe is a type of its own, and so a separate
// service.
template <FramePhase P>
class PhaseProbe final : public EngineService {
public:
    PhaseProbe() : EngineService(P) {}
    void onPhase() override { journal().push_back(names[static_cast<int>(P)]); }

private:
    // Indexed by the numeric value of FramePhase, so the names must stay in the order of that
    // enum, with "none" at 0.
    static constexpr const char* names[] = {"none", "network", "audio", "input", "pointerEvents", "fixedStep", "tweens", "render"};
};

class Stepper final : public Component {
protected:
    void awake() override {
        onMessage("ping", [](const std::string&) { journal().push_back("message"); });
    }
    void start() override { journal().push_back("start"); }
    void fixedUpdate() override { journal().push_back("fixedUpdate"); }
    void update() override { journal().push_back("update"); }
    void lateUpdate() override { journal().push_back("lateUpdate"); }
};

class FrameOrderTest : public testing_support::EngineTest {};

TEST_F(FrameOrderTest, ServicesRunInTheirPhaseWhicheverWasUsedFirst) {
    const std::array<std::function<void()>, 7> firstUses = {
        [] { Engine::current().service<PhaseProbe<FramePhase::Network>>(); },
        [] { Engine::current().service<PhaseProbe<FramePhase::Audio>>(); },
        [] { Engine::current().service<PhaseProbe<FramePhase::Input>>(); },
        [] { Engine::current().service<PhaseProbe<FramePhase::PointerEvents>>(); },
        [] { Engine::current().service<PhaseProbe<FramePhase::FixedStep>>(); },
        [] { Engine::current().service<PhaseProbe<FramePhase::Tweens>>(); },
        [] { Engine::current().service<PhaseProbe<FramePhase::Render>>(); },
    };
    // next_permutation returns false once it wraps round to sorted order, so starting sorted
    // visits all 7! = 5040 orders.
    std::array<int, 7> order = {0, 1, 2, 3, 4, 5, 6};
    do {
        // Each order needs a new engine; in an old one the services would already exist.
        startEngine();
        for (int i : order) firstUses[static_cast<std::size_t>(i)]();
        engine().scenes().registerScene("Yard", [](Scene&) { GameObject::create("Truck").addComponent<Stepper>(); });
        engine().scenes().sceneLoaded.subscribe([](Scene&, LoadSceneMode) { journal().push_back("sceneLoaded"); });
        engine().scenes().loadScene("Yard");
        engine().messages().send("Truck", "ping", "");
        // Cleared after the load and the send, yet both still show up below: they are carried out
        // at the start of the tick.
        journal().clear();
        // Exactly one fixed step of time, so fixedUpdate appears once.
        engine().tick(FrameTime::kFixedDelta);  // one fixed step

        ASSERT_THAT(journal(), ElementsAre("sceneLoaded", "message", "network", "audio", "input", "pointerEvents", "start",
                                           "fixedUpdate", "fixedStep", "update", "tweens", "lateUpdate", "render"))
            << "first used in the order " << testing::PrintToString(order);
    } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
