/*
 * Builds a scene that opens a chosen list of panels for inspection. The list is split from text,
 * captured by the scene's builder, and handed to a component that shows the panels when it starts.
 */
#include "game/ui/PanelPreview.h"

#include <algorithm>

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

// For "A,,B" the commas at 1 and 2 give "A", then an empty piece that is skipped, then "B" up to
// the end at 4; start becomes 5 and the loop ends.
std::vector<std::string> PanelPreview::names(std::string_view list) {
    std::vector<std::string> names;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        if (comma > start) names.emplace_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

void PanelPreview::install(std::vector<std::string> panels) {
    // The list is captured by value because the builder runs at scene load, after install has
    // returned.
    engine::Engine::current().scenes().registerScene(kSceneName, [panels](engine::Scene&) {
        if (auto backdrop = engine::Resources::load<engine::Prefab>("scenes/PanelPreview")) backdrop->instantiateScene();
        engine::GameObject::create("PanelPreviewer").addComponent<PanelPreviewer>(panels);
    });
}

}  // namespace game
