#pragma once
#include <GLES2/gl2.h>

#include <string>

namespace engine::gl {

// Web: a texture straight from the bitmap the browser decoded for a picture
// served beside the program (by resource path), premultiplied. Elsewhere, and
// for any other picture, 0: the renderer decodes the picture's own bytes.
GLuint pagePictureTexture(const std::string& name);
// Web: true while such a picture is still being fetched and decoded (an atlas
// page that comes after the first frame); what samples it waits for it.
bool pagePictureOnItsWay(const std::string& name);

}  // namespace engine::gl
