/*
 * Connects placed template objects to their panels: when a template starts, its component asks the
 * UI manager to show the matching panel and keeps no state of its own.
 */
#include "game/rewards/LuckyBagScenes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/rewards/ApologizeFDPanel.h"
#include "game/rewards/FDPanel.h"
#include "game/rewards/FDYPanel.h"
#include "game/ui/UIManagerK.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FDScene);
ENGINE_REGISTER_COMPONENT(ApologizeFDScene);
ENGINE_REGISTER_COMPONENT(FDYScene);

void FDScene::start() { UIManagerK::Instance().ShowPanel<FDPanel>(); }
void ApologizeFDScene::start() { UIManagerK::Instance().ShowPanel<ApologizeFDPanel>(); }
void FDYScene::start() { UIManagerK::Instance().ShowPanel<FDYPanel>(); }

}  // namespace game
