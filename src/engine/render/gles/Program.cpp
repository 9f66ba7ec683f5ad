/*
 * Turns two shader sources into a linked program and gives access to its uniforms. Construction
 * either ends with a usable program or throws with the driver's log. To set a value, call use(),
 * get the location from uniform(), then pass it to a setter; the setters are static and act on
 * whichever program is in use.
 */
#include "engine/render/gles/Program.hpp"

#include <GLES3/gl3.h>

#include <vector>

#include "engine/render/gles/GlesError.hpp"

namespace engine::gles {

namespace {
std::string infoLog(GLuint id, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(id, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminator and is 0 when there is no log. At least one
    // zeroed char keeps the result a valid empty string.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
    isProgram ? glGetProgramInfoLog(id, length, nullptr, text.data())
              : glGetShaderInfoLog(id, length, nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length is passed because a string_view need not end in a null character.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    // The log belongs to the shader, so it is read before the shader is deleted.
    const std::string log = infoLog(shader, false);
    glDeleteShader(shader);
    throw GlesError("shader does not compile: " + log);
}
}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok) return;
    const std::string log = infoLog(id_, true);
    // The destructor does not run when a constructor throws, so the program is deleted here.
    glDeleteProgram(id_);
    throw GlesError("shaders do not link: " + log);
}

Program::~Program() { glDeleteProgram(id_); }

void Program::releaseCompiler() { glReleaseShaderCompiler(); }

void Program::use() const { glUseProgram(id_); }

int Program::uniform(const std::string& name) {
    auto found = uniforms_.find(name);
    // A location of -1 is cached too, so a missing name is asked for only once.
    if (found == uniforms_.end())
        found = uniforms_.emplace(name, glGetUniformLocation(id_, name.c_str())).first;
    return found->second;
}

void Program::set(int location, float value) { glUniform1f(location, value); }
// The overload must match the uniform's type: an int sent to a float uniform is a GL error and
// leaves the value unchanged. Samplers take their unit through this one.
void Program::set(int location, int value) { glUniform1i(location, value); }
void Program::set(int location, float x, float y, float z, float w) { glUniform4f(location, x, y, z, w); }
void Program::setMatrix(int location, const float* columnMajor16) {
    glUniformMatrix4fv(location, 1, GL_FALSE, columnMajor16);
}

}  // namespace engine::gles
