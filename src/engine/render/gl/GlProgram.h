#pragma once
#include <GLES2/gl2.h>

#include <initializer_list>

namespace engine::gl {

// A linked shader program; attribute locations are bound in the order given.
// A program that fails to build logs the compiler's words and stays invalid.
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource, std::initializer_list<const char*> attributes);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return id_ != 0; }
    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace engine::gl
