#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/net/HttpRequest.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A finished download as a picture (PNG or JPEG, sides up to
// kMaxDecodedSide). Nothing, with the reason in error, when the download
// failed or its bytes are no such picture.
std::shared_ptr<Sprite> downloadedPicture(const HttpRequest& request, Vec2 pivot, std::string& error);

}  // namespace engine
