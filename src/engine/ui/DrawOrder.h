#pragma once
#include <vector>

namespace engine {

class Canvas;
class GameObject;

// Root canvases of the loaded scenes (active scene first, then the objects
// that survive scene loads), in the order they draw: ascending sort order,
// scene order among equals. Inside a canvas, parents draw before children
// and earlier siblings before later ones.
std::vector<Canvas*> rootCanvasesInDrawOrder(bool includeInactive);

// Orders objects by when they draw. Objects outside every canvas come first.
class DrawOrder {
public:
    explicit DrawOrder(bool includeInactive) : canvases_(rootCanvasesInDrawOrder(includeInactive)) {}
    bool drawsAbove(const GameObject& a, const GameObject& b) const;

private:
    std::vector<int> key(const GameObject& o) const;
    std::vector<Canvas*> canvases_;
};

}  // namespace engine
