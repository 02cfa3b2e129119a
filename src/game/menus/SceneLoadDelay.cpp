/*
 * Runs the timed start of a scene load and feeds its loading bar.
 */
#include "game/menus/SceneLoadDelay.h"

namespace game {

// Both arguments are taken by value because the routine still needs them after the wait, when its
// caller has returned.
engine::Routine loadAfterDelay(Scenes next, engine::Function<void(std::shared_ptr<engine::AsyncOperation>)> started) {
    co_await engine::WaitForSeconds{kLoadDelay};
    started(engine::SceneManager::loadSceneAsync(SceneName(next)));
}

void showLoadProgress(const std::shared_ptr<engine::AsyncOperation>& load, const engine::Ref<engine::Slider>& bar) {
    if (!load || load->isDone() || !bar) return;
    const float progress = load->progress();
    bar->setValue(progress >= 0.9f ? 1.0f : progress);
}

}  // namespace game
