#include "game/host/Base64.h"

#include <mbedtls/base64.h>

namespace game {

std::optional<std::string> decodeBase64(std::string_view text) {
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t needed = 0;
    // A first pass with no room only validates and measures.
    int rc = mbedtls_base64_decode(nullptr, 0, &needed, in, text.size());
    if (rc == MBEDTLS_ERR_BASE64_INVALID_CHARACTER) return std::nullopt;
    std::string bytes(needed, '\0');
    rc = mbedtls_base64_decode(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), &needed, in, text.size());
    if (rc != 0) return std::nullopt;
    bytes.resize(needed);
    return bytes;
}

}  // namespace game
