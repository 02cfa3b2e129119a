#pragma once
#include "engine/core/Engine.h"

namespace game {

// Storage for the game's process-wide single instances (GameManager,
// BrawnManager, SaveData). The value lives in a service of the current engine
// rather than in a static: it is created on first access, lives as long as
// the engine (the whole process in the game), and a test that starts a fresh
// engine starts with fresh instances, with nothing to reset by hand.
template <class T>
class ProcessInstance final : public engine::EngineService {
public:
    static T& get() { return engine::Engine::current().service<ProcessInstance<T>>().value_; }

private:
    T value_{};
};

}  // namespace game
