#include "engine/render/FrameCollector.h"

namespace engine {

void FrameCollector::collect(int width, int height) {
    scene_ = collectScene(static_cast<float>(width) / static_cast<float>(height));
    ui_.collect();
}

}  // namespace engine
