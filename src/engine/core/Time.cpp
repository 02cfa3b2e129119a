/*
 * Reads and writes the current engine's frame clock afresh on every call, so no value is cached
 * here.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

// Inside a fixed step this gives 0.02 instead of the frame's own delta.
float Time::deltaTime() {
    const FrameTime& t = Engine::current().time();
    return t.inFixedStep ? FrameTime::kFixedDelta : t.deltaTime;
}
float Time::unscaledDeltaTime() { return Engine::current().time().unscaledDeltaTime; }
double Time::time() { return Engine::current().time().time; }
double Time::unscaledTime() { return Engine::current().time().unscaledTime; }
float Time::timeScale() { return Engine::current().time().timeScale; }
// A negative scale is stored as 0.
void Time::setTimeScale(float scale) { Engine::current().time().timeScale = scale < 0 ? 0 : scale; }
std::int64_t Time::frameCount() { return Engine::current().time().frameCount; }

}  // namespace engine
