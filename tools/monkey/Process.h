#pragma once
#include <cstddef>
#include <string_view>

namespace monkey {

// Bytes the program holds on the heap now (the sanitizer's count under ASan).
std::size_t liveHeapBytes();
// What to print if the process dies from now on (a crash, a sanitizer
// report): the seed and step being played.
void setDyingWords(std::string_view text);
void printOnDeath();

}  // namespace monkey
