/*
 * Turns scene events into AdShow requests by matching object names: enabling or disabling an
 * object fires a placement, and AdShowBtn also subscribes placements to named buttons when it
 * starts. The names are the only link, so renaming an object in a scene drops or changes its
 * request without any error.
 */
#include "game/host/AdPlacementComponents.h"

#include <exception>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/host/AdShow.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"

namespace game {
namespace {

// Tells the host which end-of-level box opened, then its placement; a host
// without "onReqOperate" still gets the placement.
void reportLevelEnd(int operate, void (*placement)()) {
    try {
        ClientIdeSystem::Control(ClientIde::ReqOperate, std::to_string(operate));
    } catch (const std::exception&) {
        // Older hosts lack the method; the placement matters more.
    }
    // Outside the try block, so an exception from the placement itself still reaches the caller.
    placement();
}

}  // namespace

// At most one branch runs, and an unlisted name does nothing. "WinBox" sends operate "3" and then
// AdWin; "LostBox" sends "4" and then AdLost.
void AdShowOnE::onEnable() {
    const std::string& n = gameObject().name();
    if (n == "Menu") AdShow::AdHome();
    else if (n == "Missions" || n == "CanvasFpsLow") AdShow::AdCom();
    else if (n == "Pause") AdShow::AdPause();
    else if (n == "Loading" || n == "LoadingLabel") AdShow::AdLoad();
    else if (n == "WinBox") reportLevelEnd(3, &AdShow::AdWin);
    else if (n == "LostBox") reportLevelEnd(4, &AdShow::AdLost);
}

void AdShowOnE::onDisable() {
    const std::string& n = gameObject().name();
    if (n == "Loading" || n == "LoadingLabel") AdShow::AdLoadEnd();
}

void AdShowBtn::onEnable() {
    if (gameObject().name() == "LevelUnlockedPanel") reportLevelEnd(3, &AdShow::AdWin);
}

void AdShowBtn::start() {
    struct Entry {
        const char* operation;
        void (*placement)();
    };
    static constexpr Entry kPlacements[] = {
        {"show_01", &AdShow::AdCom},    {"show_05", &AdShow::AdLevelChoose}, {"show_06", &AdShow::AdHome},
        {"show_08", &AdShow::AdInGame}, {"show_09", &AdShow::AdInGamePause}, {"showPause", &AdShow::AdPause},
    };
    // A scene may hold just some of these names; the rest, and objects without a Button, are
    // skipped without a log entry. Subscribing with *this ties each handler to this component.
    for (const Entry& e : kPlacements)
        if (engine::GameObject* object = gameObject().findDescendant(e.operation))
            if (auto* button = object->getComponent<engine::Button>()) button->onClick.subscribe(*this, e.placement);
}

void AdShowNotBtnView::start() { ClientIdeSystem::Control(ClientIde::iconNative, "0_100"); }

ENGINE_REGISTER_COMPONENT(AdShowOnE);
ENGINE_REGISTER_COMPONENT(AdShowBtn);
ENGINE_REGISTER_COMPONENT(AdShowNotBtnView);

}  // namespace game
