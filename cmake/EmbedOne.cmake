# Writes one asset file as a C++ byte array (plus a trailing zero so text
# assets can be read in place).
file(READ "${IN}" hex HEX)
file(SIZE "${IN}" size)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${OUT}" "#include <cstddef>\nnamespace engine {\nextern const unsigned char ${SYMBOL}[] = {${bytes}0};\nextern const std::size_t ${SYMBOL}_size = ${size};\n}\n")
