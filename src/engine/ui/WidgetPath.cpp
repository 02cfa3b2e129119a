/*
 * Finds an object by matching the last name of the path first and then walking up its parents for
 * the earlier names. Draw order is worked out only when at least two objects match.
 */
#include "engine/ui/WidgetPath.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/DrawOrder.h"

namespace engine {
namespace {

// Empty names are dropped, so "/A//B/" gives A and B. The parts are views into the caller's text.
std::vector<std::string_view> split(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto slash = path.find('/');
        if (auto part = path.substr(0, slash); !part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// The nearest ancestor for each earlier name: if any chain of ancestors
// matches, the nearest-first one does.
bool ancestorsMatch(const GameObject& o, const std::vector<std::string_view>& parts) {
    const GameObject* at = o.parent();
    // Starts at the name before the last; parts must not be empty, or size() - 1 would wrap.
    for (std::size_t i = parts.size() - 1; i-- > 0;) {
        while (at && at->name() != parts[i]) at = at->parent();
        if (!at) return false;
        // Moves past the match, so "A/A/B" needs two separate ancestors named A.
        at = at->parent();
    }
    return true;
}

}  // namespace

GameObject* findWidget(std::string_view path, bool includeInactive) {
    const auto parts = split(path);
    if (parts.empty()) return nullptr;
    std::vector<GameObject*> matches;
    GameObject::forEach(includeInactive, [&](GameObject& o) {
        if (o.name() == parts.back() && ancestorsMatch(o, parts)) matches.push_back(&o);
    });
    if (matches.size() < 2) return matches.empty() ? nullptr : matches.front();
    const DrawOrder order(includeInactive);
    GameObject* best = matches.front();
    for (GameObject* m : matches)
        if (order.drawsAbove(*m, *best)) best = m;
    return best;
}

}  // namespace engine
