#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace engine {

// Untrusted bytes must not decide how much we allocate.
inline constexpr int kMaxDecodedSide = 4096;

// PNG or JPEG bytes into a sprite of RGBA pixels; nothing when they are no
// such picture or a side is over kMaxDecodedSide (checked on the header,
// before any pixel is allocated).
std::shared_ptr<Sprite> decodePicture(std::string_view bytes, Vec2 pivot = {0.5f, 0.5f});

}  // namespace engine
