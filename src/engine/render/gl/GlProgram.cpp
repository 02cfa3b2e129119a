#include "engine/render/gl/GlProgram.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine::gl {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.c_str();
}

GLuint compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// What the compiler said of a shader that failed; empty for one that compiled.
std::string compileErrors(GLuint shader) {
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return ok == GL_TRUE ? std::string() : infoLog(shader, false);
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource,
                     std::initializer_list<const char*> attributes)
    : vertex_(compile(GL_VERTEX_SHADER, vertexSource)), fragment_(compile(GL_FRAGMENT_SHADER, fragmentSource)) {
    id_ = glCreateProgram();
    glAttachShader(id_, vertex_);
    glAttachShader(id_, fragment_);
    GLuint location = 0;
    for (const char* name : attributes) glBindAttribLocation(id_, location++, name);
    glLinkProgram(id_);
    // A browser keeps these commands until the first status query; sent now,
    // the shaders compile while the first scene is built.
    glFlush();
}

// The link status only; the shaders' statuses only when it failed.
bool GlProgram::valid() const {
    if (!vertex_) return id_ != 0;
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string compiler = compileErrors(vertex_) + compileErrors(fragment_);
        if (!compiler.empty()) Log::error("Renderer: a shader does not compile: " + compiler);
        else Log::error("Renderer: a shader program does not link: " + infoLog(id_, true));
        glDeleteProgram(id_);
        id_ = 0;
    }
    glDeleteShader(vertex_);
    glDeleteShader(fragment_);
    vertex_ = fragment_ = 0;
    return id_ != 0;
}

GlProgram::~GlProgram() {
    if (vertex_) glDeleteShader(vertex_);
    if (fragment_) glDeleteShader(fragment_);
    if (id_) glDeleteProgram(id_);
}

}  // namespace engine::gl
