# Writes one asset file as a C++ byte array (plus a trailing zero so text
# assets can be read in place); with LIMIT, only its first LIMIT bytes. The
# bytes are one string literal of \x escapes: a compiler reads that far
# faster than a list of a million numbers, and the array is the same (an
# asset may be longer than the literals the standard promises to support).
if(DEFINED LIMIT)
  file(READ "${IN}" hex HEX LIMIT ${LIMIT})
  set(size ${LIMIT})
else()
  file(READ "${IN}" hex HEX)
  file(SIZE "${IN}" size)
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" bytes "${hex}")
file(WRITE "${OUT}" "#include <cstddef>\n#pragma GCC diagnostic ignored \"-Woverlength-strings\"\nnamespace engine {\nextern const unsigned char ${SYMBOL}[] = \"${bytes}\";\nextern const std::size_t ${SYMBOL}_size = ${size};\n}\n")
