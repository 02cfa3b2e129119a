# Writes one asset file as a C++ byte array (plus a trailing zero so text
# assets can be read in place); with LIMIT, only its first LIMIT bytes.
if(DEFINED LIMIT)
  file(READ "${IN}" hex HEX LIMIT ${LIMIT})
  set(size ${LIMIT})
else()
  file(READ "${IN}" hex HEX)
  file(SIZE "${IN}" size)
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${OUT}" "#include <cstddef>\nnamespace engine {\nextern const unsigned char ${SYMBOL}[] = {${bytes}0};\nextern const std::size_t ${SYMBOL}_size = ${size};\n}\n")
