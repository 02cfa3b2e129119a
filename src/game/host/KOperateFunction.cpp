/*
 * Turns an operation text from the host into a new copy of one of two prefabs, chosen by
 * AcceptOperate and made by createFeature.
 */
#include "game/host/KOperateFunction.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

ENGINE_REGISTER_COMPONENT(KOperateFunction);

// entranceArr is not listed, so it starts as the empty list from its initializer.
void KOperateFunction::fields(engine::FieldSet<KOperateFunction>& f) {
    f.field("customizeImgArr", &KOperateFunction::customizeImgArr)
        .field("LBR", &KOperateFunction::LBR)
        .field("RP", &KOperateFunction::RP);
}

// The text must match exactly, case included; an unknown operation is logged and has no other
// effect.
void KOperateFunction::AcceptOperate(const std::string& operation) {
    engine::Log::info("接收到类型" + operation + ",请求显示");
    if (operation == KOperate::LBR) {
        engine::Log::info("福袋雨事件处理");
        createFeature(LBR);
    } else if (operation == KOperate::RP) {
        engine::Log::info("随机道具事件处理");
        createFeature(RP);
    }
}

void KOperateFunction::createFeature(const std::shared_ptr<const engine::Prefab>& feature) {
    // Each request makes a new copy; the features remove themselves.
    if (!feature) return;
    feature->instantiate(&gameObject()).setActive(true);
}

}  // namespace game
