// The one copy of stb_image in the engine: sprites read picture headers,
// the renderer decodes pixels. PNG and JPEG, from memory only.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
