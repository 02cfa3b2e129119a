#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

class BasePanel;

// The registry of live panels, one per panel class, keyed by the class's
// simple name; a panel is built from the asset "UI/" + that name under the
// canvas "UI/Canvas", which (with its panels) survives scene loads.
// One instance per engine, made on first use.
class UIManagerK {
public:
    enum class PanelState { Hidden, Shown, Hiding };
    struct PanelEntry {
        std::string name;
        PanelState state;
    };

    static UIManagerK& Instance();
    // The manager if something has used it already; queries must not make one.
    static UIManagerK* existing();

    engine::Ref<engine::Transform> canvasTrans;
    std::map<std::string, engine::Ref<BasePanel>, std::less<>> panelDic;

    // Creates the panel if needed, puts it on top and shows it.
    template <class T>
    T* ShowPanel() {
        return dynamic_cast<T*>(ShowPanel(panelName(typeid(T))));
    }
    // The live panel, created hidden (inactive) when absent; nothing when the
    // registered panel is not a T.
    template <class T>
    T* GetPanel() {
        return dynamic_cast<T*>(GetPanel(panelName(typeid(T))));
    }
    // Fades the live panel out and destroys it afterwards.
    template <class T>
    void HidePanel() {
        HidePanel(panelName(typeid(T)));
    }

    // The same by class name (the panel preview, data-driven callers). A
    // missing asset is an error in the log and gives nothing.
    BasePanel* ShowPanel(std::string_view name);
    BasePanel* GetPanel(std::string_view name);
    void HidePanel(std::string_view name);
    bool isRegistered(std::string_view name);
    // Whether this build can make the panel: its class and its asset exist.
    static bool hasPanel(std::string_view name);

    // The registered panels by name with their state.
    std::vector<PanelEntry> panelStates();

    // The name under which a panel class is registered as a component.
    static std::string panelName(const std::type_info& type);

    UIManagerK();

private:
    engine::GameObject* canvas();
    BasePanel* live(std::string_view name);
    BasePanel* create(std::string_view name);
};

const char* panelStateName(UIManagerK::PanelState state);

}  // namespace game
