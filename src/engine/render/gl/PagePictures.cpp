/*
 * On the web, turns bitmaps that the page keeps in tables on Module, keyed by resource name, into
 * GL textures; on other platforms both functions only report that there is nothing.
 */
#include "engine/render/gl/PagePictures.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/render/gl/TextureCache.h"
#endif

namespace engine::gl {

#ifdef __EMSCRIPTEN__
namespace {

// A missing table counts as nothing pending, so a page that never sets one up makes no picture
// wait.
EM_JS(int, pageIsPending, (const char* name), {
    var pending = Module['truckPicturesPending'];
    return pending && pending[UTF8ToString(name)] ? 1 : 0;
});

EM_JS(int, pageHasBitmap, (const char* name), {
    var pictures = Module['truckPictures'];
    return pictures && pictures[UTF8ToString(name)] ? 1 : 0;
});

// Into the bound texture. The bitmap is premultiplied already: WebGL must
// neither premultiply nor convert colours, or the pixels would differ from
// the native build's.
EM_JS(void, uploadBitmap, (const char* name), {
    var bitmap = Module['truckPictures'][UTF8ToString(name)];
    GLctx.pixelStorei(GLctx.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
    GLctx.pixelStorei(GLctx.UNPACK_COLORSPACE_CONVERSION_WEBGL, GLctx.NONE);
    GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, bitmap);
    GLctx.pixelStorei(GLctx.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    GLctx.pixelStorei(GLctx.UNPACK_COLORSPACE_CONVERSION_WEBGL, GLctx.BROWSER_DEFAULT_WEBGL);
});

}  // namespace

GLuint pagePictureTexture(const std::string& name) {
    // This check must come first: uploadBitmap reads the table without testing it, and an early
    // return leaves no texture behind.
    if (!pageHasBitmap(name.c_str())) return 0;
    // The upload goes to whatever texture is bound, so it relies on newTexture leaving the new one
    // bound.
    const GLuint id = newTexture();
    uploadBitmap(name.c_str());
    return id;
}

bool pagePictureOnItsWay(const std::string& name) { return pageIsPending(name.c_str()) != 0; }
#else
GLuint pagePictureTexture(const std::string&) { return 0; }
bool pagePictureOnItsWay(const std::string&) { return false; }
#endif

}  // namespace engine::gl
