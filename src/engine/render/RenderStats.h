#pragma once

namespace engine {

// What the last frame cost, for budgets (menu screen ≤ 15 draw calls, level
// frame ≤ 150) and for tests.
struct RenderStats {
    int drawCalls = 0;
    int uiBatches = 0;
    int meshes = 0;
    int shadows = 0;
    int textureUploads = 0;
};

}  // namespace engine
