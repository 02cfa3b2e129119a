#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Standard Base64 (RFC 4648, with padding) to bytes; nothing when the text
// is not Base64.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace game
