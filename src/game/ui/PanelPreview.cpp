#include "game/ui/PanelPreview.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ui/UIManagerK.h"

namespace game {
namespace {

// Shows the panels once the scene's receiver is up, on the first frame.
class PanelPreviewer final : public engine::Component {
public:
    explicit PanelPreviewer(std::vector<std::string> panels) : panels_(std::move(panels)) {}

protected:
    void start() override {
        for (const std::string& name : panels_) UIManagerK::Instance().ShowPanel(name);
    }

private:
    std::vector<std::string> panels_;
};

}  // namespace

void PanelPreview::install(std::vector<std::string> panels) {
    engine::Engine::current().scenes().registerScene(kSceneName, [panels](engine::Scene&) {
        if (auto backdrop = engine::Resources::load<engine::Prefab>("scenes/PanelPreview")) backdrop->instantiateScene();
        engine::GameObject::create("PanelPreviewer").addComponent<PanelPreviewer>(panels);
    });
}

}  // namespace game
