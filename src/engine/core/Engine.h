#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"

namespace engine {

class Component;
class GameObject;

// Where a service works in the frame, in the order the phases run
// (docs/architecture.md, "The frame"). Each engine service has its own
// phase, so the order never depends on which service was used first.
enum class FramePhase {
    None,           // no work of its own each frame: settings, the host bridge
    Network,        // step 3, first of all: finished downloads
    Audio,          // step 3: finished clip loads and audio time, before anyone asks
    Input,          // step 3: the frame's keys, mouse and touches
    PointerEvents,  // step 3: enter, down, click and drag from that input
    FixedStep,      // step 4: after the components' fixedUpdate, every fixed step
    Tweens,         // step 5: after the waiting routines
    Render,         // step 6: after deferred destruction
};

// A subsystem plugged into the frame (UI events, tweens, physics, audio).
// Services of one phase run in the order they were made.
class EngineService {
public:
    explicit EngineService(FramePhase phase = FramePhase::None) : phase_(phase) {}
    virtual ~EngineService() = default;

    FramePhase phase() const { return phase_; }
    // Once a frame in the service's phase (each fixed step for FixedStep).
    virtual void onPhase() {}

private:
    FramePhase phase_;
};

// What an engine runs with. The front ends take the machine's data folder and
// clock from platform::withMachineDefaults().
struct EngineConfig {
    std::filesystem::path dataFolder;  // where the store and the save file live
    std::unique_ptr<Clock> clock;      // the local wall clock; required
    std::uint32_t seed = 5489u;
};

// The engine: owns the scenes, frame clock, timers, routines, messages and
// the services the layers above add (assets, store, input, UI, audio, ...).
// The platform calls tick() once a frame; nothing blocks.
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    void tick(double realSeconds);

    FrameTime& time() { return time_; }
    Clock& clock() { return *clock_; }
    Random& random() { return random_; }
    SceneSystem& scenes() { return scenes_; }
    MessageQueue& messages() { return messages_; }
    TimerSystem& timers() { return timers_; }
    RoutineSystem& routines() { return routines_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    // One instance per service type, created on first use; destroyed in the
    // reverse order, after every object.
    template <class S>
    S& service() {
        for (auto& [type, s] : services_)
            if (type == std::type_index(typeid(S))) return static_cast<S&>(*s);
        auto owned = std::make_unique<S>();
        S& ref = *owned;
        services_.emplace_back(std::type_index(typeid(S)), std::move(owned));
        return ref;
    }

    void queueDestroy(GameObject& object);
    void queueDestroy(Component& component);
    void flushDestroyed();

private:
    friend class Lifecycle;
    void runPhase(FramePhase phase);
    void runStarts();
    void runFixedSteps();
    void runUpdates(bool late);
    void compactBehaviours();

    std::filesystem::path dataFolder_;
    FrameTime time_;
    double fixedAccumulator_ = 0;
    std::unique_ptr<Clock> clock_;
    Random random_;
    MessageQueue messages_;
    TimerSystem timers_;
    RoutineSystem routines_;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineService>>> services_;
    std::vector<Component*> behaviours_;
    std::vector<Component*> startQueue_;
    bool behavioursDirty_ = false;
    std::vector<std::pair<GameObject*, std::weak_ptr<void>>> destroyObjects_;
    std::vector<std::pair<Component*, std::weak_ptr<void>>> destroyComponents_;
    SceneSystem scenes_;  // last: its objects go before the systems they use
};

}  // namespace engine
