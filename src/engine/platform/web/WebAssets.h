#pragma once

namespace engine {

class AssetStore;

// The assets the page fetches after the first frame (WebModule.pre.js) are on
// their way in store until they arrive.
void expectServedAssets(AssetStore& store);

}  // namespace engine
