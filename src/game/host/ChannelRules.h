#pragma once
#include <string>

#include "game/host/Channel.h"

namespace game {

// oppo, oppo_rpk and oppo_o_rpk: channels that play no game audio of their
// own choosing and hide what they do not allow.
bool isOppoFamily(Channel channel);

// "客服邮箱:" or "Email:" by the current language, then the address.
std::string customerServiceLine(const std::string& mail);

}  // namespace game
