/*
 * Stores the surface size and announces changes; both fields are written before resized fires, so
 * listeners read the new size, and an unchanged size fires nothing.
 */
#include "engine/ui/Screen.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void ScreenSettings::setSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::error("Screen: invalid size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    resized.emit(width, height);
}

}  // namespace engine
