/*
 * Creates, finds, shows and destroys panels by name, with panelDic as the shared register. Lookups
 * go through live, which drops entries whose panel is gone, and ShowPanel and GetPanel fall back
 * to create when it finds nothing. Hiding is split in two: the panel gets a callback, and that
 * callback destroys it and clears its entry.
 */
#include "game/ui/UIManagerK.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/progress/ProcessInstance.h"
#include "game/ui/BasePanel.h"

namespace game {

using engine::GameObject;
using engine::Log;

namespace {

constexpr const char* kCanvasPath = "UI/Canvas";

// Hands out the slot itself, so that Instance can fill it while existing looks without making
// anything.
std::unique_ptr<UIManagerK>& slot() { return ProcessInstance<std::unique_ptr<UIManagerK>>::get(); }

std::string assetPathOf(std::string_view name) { return "UI/" + std::string(name); }

// The panel component on the root that is registered under name.
BasePanel* panelComponent(GameObject& root, std::string_view name) {
    // One root may carry several panel components, so the registered name decides, not the first
    // one found.
    for (BasePanel* panel : root.getComponents<BasePanel>())
        if (panel->typeName() == name) return panel;
    return nullptr;
}

}  // namespace

UIManagerK& UIManagerK::Instance() {
    auto& instance = slot();
    if (!instance) instance = std::make_unique<UIManagerK>();
    return *instance;
}

UIManagerK* UIManagerK::existing() { return slot().get(); }

// A failure here is not final: create asks for the canvas again.
UIManagerK::UIManagerK() { canvas(); }

std::string UIManagerK::panelName(const std::type_info& type) {
    // The text of type.name() depends on the compiler and need not match an asset name, so it is
    // just the fallback for an unregistered class.
    const engine::ComponentType* registered = engine::ComponentRegistry::instance().find(std::type_index(type));
    return registered ? registered->name : std::string(type.name());
}

GameObject* UIManagerK::canvas() {
    // Made once per run; made again only if something destroyed it.
    if (canvasTrans) return &canvasTrans->gameObject();
    GameObject* root = engine::instantiate(kCanvasPath);
    // canvasTrans stays empty, so the next call tries again.
    if (!root) return nullptr;
    engine::dontDestroyOnLoad(*root);
    canvasTrans = &root->transform();
    return root;
}

// An object marked for destruction can still be reached through its Ref, so it is tested for that
// too and counts as absent; the caller may then build a fresh panel under the same name.
BasePanel* UIManagerK::live(std::string_view name) {
    auto it = panelDic.find(name);
    if (it == panelDic.end()) return nullptr;
    if (BasePanel* panel = it->second.get(); panel && !panel->gameObject().isDestroying()) return panel;
    panelDic.erase(it);  // destroyed behind the manager's back: absent
    return nullptr;
}

BasePanel* UIManagerK::create(std::string_view name) {
    const std::string path = assetPathOf(name);
    if (!engine::Resources::exists(path)) {
        Log::error("Panel " + std::string(name) + ": there is no asset \"" + path + "\"");
        return nullptr;
    }
    GameObject* parent = canvas();
    if (!parent) {
        Log::error("Panel " + std::string(name) + ": there is no canvas \"" + kCanvasPath + "\" to put it on");
        return nullptr;
    }
    GameObject* root = engine::instantiate(path, parent);
    if (!root) return nullptr;
    BasePanel* panel = panelComponent(*root, name);
    if (!panel) {
        Log::error("Panel asset \"" + path + "\" has no " + std::string(name) + " component on its root");
        // Without this the useless root would stay on the canvas with no entry to find it by.
        engine::destroy(root);
        return nullptr;
    }
    // Registered after all the checks, so a failed creation adds no entry.
    panelDic.insert_or_assign(std::string(name), engine::Ref<BasePanel>(panel));
    return panel;
}

BasePanel* UIManagerK::ShowPanel(std::string_view name) {
    BasePanel* panel = live(name);
    if (panel) panel->gameObject().setAsLastSibling();
    else panel = create(name);  // the newest child draws on top
    if (panel) panel->ShowPanel();
    return panel;
}

// A panel that is already live comes back as it is, shown or not, and keeps its place in the
// drawing order; just a newly made one is moved to the top and switched off.
BasePanel* UIManagerK::GetPanel(std::string_view name) {
    if (BasePanel* panel = live(name)) return panel;
    BasePanel* panel = create(name);
    if (!panel) return nullptr;
    panel->gameObject().setAsLastSibling();
    panel->gameObject().setActive(false);
    return panel;
}

void UIManagerK::HidePanel(std::string_view name) {
    BasePanel* panel = live(name);
    if (!panel) return;
    engine::Ref<BasePanel> hidden = panel;
    // The callback can run after this call has returned, so it owns a copy of the name: the
    // string_view may point at text that is gone by then.
    panel->HidePanel([hidden, key = std::string(name)] {
        Log::info("删除面板");
        if (BasePanel* p = hidden.get()) engine::destroy(&p->gameObject());
        // Instance would build a new manager and canvas here if the old one were gone.
        UIManagerK* manager = existing();
        if (!manager) return;
        // A panel of the same class made since then keeps its entry.
        auto& panels = manager->panelDic;
        // The Ref may already read as empty after the destroy above, hence the test for an empty
        // entry beside the comparison.
        if (auto it = panels.find(key); it != panels.end() && (!it->second || it->second == hidden.get()))
            panels.erase(it);
    });
}

// Goes through live, so asking can also remove a dead entry.
bool UIManagerK::isRegistered(std::string_view name) { return live(name) != nullptr; }

bool UIManagerK::hasPanel(std::string_view name) {
    return engine::ComponentRegistry::instance().find(name) && engine::Resources::exists(assetPathOf(name));
}

std::vector<UIManagerK::PanelEntry> UIManagerK::panelStates() {
    std::vector<PanelEntry> entries;
    // The step is taken by hand because erase returns the next entry; a step in the loop header
    // would skip one.
    for (auto it = panelDic.begin(); it != panelDic.end();) {
        BasePanel* panel = it->second.get();
        if (!panel || panel->gameObject().isDestroying()) {
            it = panelDic.erase(it);
            continue;
        }
        // Hiding is tested first, since a panel that is fading out can still be active and would
        // otherwise count as shown.
        PanelState state = panel->isHiding()                         ? PanelState::Hiding
                           : panel->gameObject().activeInHierarchy() ? PanelState::Shown
                                                                     : PanelState::Hidden;
        entries.push_back({it->first, state});
        ++it;
    }
    return entries;
}

const char* panelStateName(UIManagerK::PanelState state) {
    switch (state) {
        case UIManagerK::PanelState::Hidden: return "hidden";
        case UIManagerK::PanelState::Shown: return "shown";
        case UIManagerK::PanelState::Hiding: return "hiding";
    }
    // Reached just by a value outside the enum, such as one made by a cast.
    return "?";
}

}  // namespace game
