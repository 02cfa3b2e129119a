#pragma once
#include <vector>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/SceneCollector.h"
#include "engine/render/UiBatcher.h"
#include "engine/render/UiCollector.h"

namespace engine {

// The CPU side of drawing a frame: the 3-D scene and the UI batches, worked
// out without a GL call. The renderer then only issues the draws; the frame
// benchmarks time this part on its own.
class FrameCollector {
public:
    FrameCollector() : ui_(batcher_, glyphs_) {}
    FrameCollector(const FrameCollector&) = delete;
    FrameCollector& operator=(const FrameCollector&) = delete;

    void collect(int width, int height);

    const SceneFrame& scene() const { return scene_; }
    const std::vector<UiBatch>& uiBatches() const { return batcher_.batches(); }
    GlyphAtlas& glyphs() { return glyphs_; }

private:
    GlyphAtlas glyphs_;
    UiBatcher batcher_;
    UiCollector ui_;
    SceneFrame scene_;
};

}  // namespace engine
