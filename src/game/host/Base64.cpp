#include "game/host/Base64.h"

#include <mbedtls/base64.h>

namespace game {
namespace {

bool inAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Whole groups of four, "=" only as the padding of the last one. The library
// alone also takes short groups, missing padding and white space.
bool isStandardBase64(std::string_view text) {
    if (text.size() % 4 != 0) return false;
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    for (std::size_t i = 0; i < text.size() - padding; ++i)
        if (!inAlphabet(text[i])) return false;
    return true;
}

}  // namespace

std::optional<std::string> decodeBase64(std::string_view text) {
    if (!isStandardBase64(text)) return std::nullopt;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t needed = 0;
    // A first pass with no room only measures.
    int rc = mbedtls_base64_decode(nullptr, 0, &needed, in, text.size());
    if (rc == MBEDTLS_ERR_BASE64_INVALID_CHARACTER) return std::nullopt;
    std::string bytes(needed, '\0');
    rc = mbedtls_base64_decode(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), &needed, in, text.size());
    if (rc != 0) return std::nullopt;
    bytes.resize(needed);
    return bytes;
}

}  // namespace game
