#pragma once
#include <GLES2/gl2.h>

#include <initializer_list>

namespace engine::gl {

// A linked shader program; attribute locations are bound in the order given.
// A program that fails to build logs the compiler's words and stays invalid.
// Whether it built is asked only when first needed: the GL (on the web, the
// GPU process) compiles while the program does other work, and each status
// query waits for it.
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource, std::initializer_list<const char*> attributes);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const;
    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    mutable GLuint id_ = 0;
    mutable GLuint vertex_ = 0, fragment_ = 0;  // until the link status is known
};

}  // namespace engine::gl
