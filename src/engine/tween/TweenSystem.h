#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class TweenNode;

// Owns every tween and sequence and advances them once a frame, after the
// waiting routines: game-time ones by the scaled delta, unscaled ones by the
// real delta, in the order they were made (the newer of two tweens of one
// value wins). A tween made during a frame (in an update, a routine, or a
// tween callback of this pass) takes its first step in the next frame, so
// it reaches its end `duration` seconds after the frame it was made in.
// Tweens keep running while their objects are inactive.
class TweenSystem final : public EngineService {
public:
    static TweenSystem& current();
    TweenSystem() : EngineService(FramePhase::Tweens) {}

    void add(std::shared_ptr<TweenNode> node);

    // Every root tween and sequence with this identifier.
    void pause(std::string_view id);
    void play(std::string_view id);
    void kill(std::string_view id, bool complete);

    void onPhase() override;
    // Root tweens and sequences alive: what piles up shows here.
    std::size_t running() const { return roots_.size(); }

private:
    template <class F>
    void forEachWithId(std::string_view id, F&& f);

    std::vector<std::shared_ptr<TweenNode>> roots_;
    std::vector<std::shared_ptr<TweenNode>> graveyard_;
};

}  // namespace engine
