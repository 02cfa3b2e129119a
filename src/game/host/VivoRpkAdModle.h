#pragma once
#include "engine/core/Component.h"

namespace game {

// A marker that scenes built for vivo quick apps carry; it does nothing, but
// such a scene must still load without an unknown-component error.
class VivoRpkAdModle final : public engine::Component {};

}  // namespace game
