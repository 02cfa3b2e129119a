#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"

namespace game {

// Binds a button of a template menu scene to an operation of the scene's menu
// component by name (scene data): "PlayBtn", "CoinsPurchase" with argument
// 500, "Next", "UnlockLevels", ... "Hide" hides target (a screen without an
// operation of its own, such as an unlock offer).
class MenuButton final : public engine::Component {
public:
    std::string operation;
    std::int32_t argument = 0;
    engine::Ref<engine::GameObject> target;

    static void fields(engine::FieldSet<MenuButton>& f);

protected:
    void start() override;

private:
    void run() const;
};

}  // namespace game
