#pragma once
#include <cstddef>
#include <span>

namespace engine {

// A file of assets/ compiled into the program (see cmake/EmbedAssets.cmake).
struct EmbeddedAsset {
    const char* path;  // resource path: below assets/, without extension
    const char* ext;
    const unsigned char* data;
    const std::size_t* size;
};

// Called by the generated index during static initialisation.
bool registerEmbeddedAssets(std::span<const EmbeddedAsset> assets);
std::span<const EmbeddedAsset> embeddedAssets();

}  // namespace engine
