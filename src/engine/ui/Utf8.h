#pragma once
#include <string>
#include <string_view>

namespace engine {

// Code points of UTF-8 text; malformed bytes become U+FFFD, so any host text
// can be laid out.
std::u32string decodeUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t c);
std::string encodeUtf8(std::u32string_view text);

// Chinese, Japanese and Korean characters and full-width forms: drawn one
// em wide, and a line may break before or after each of them.
bool isWideCharacter(char32_t c);

}  // namespace engine
