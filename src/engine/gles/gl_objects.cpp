/*
 * Wraps the OpenGL ES calls that the passes share: building programs, setting uniforms, making
 * samplers, and pointing attributes and draws at buffers. Every program gets the same attribute
 * locations, so vertex arrays set up through PointAttribute fit whichever program is in use. The
 * functions work on the context's current bindings, so buffers must be bound before attributes are
 * pointed or triangles drawn.
 */
#include "engine/gles/gl_objects.h"

#include <array>
#include <stdexcept>

namespace engine::gles {
namespace {

// The version must open the source, so this goes before the defines. ES fragment shaders have no
// default precision for floats, nor for shadow samplers.
constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
using Log = std::array<char, 2048>;

// Compiles one stage and hangs it on the program. Deleting the shader at once only marks it: it
// lives on while it is attached.
void Attach(GLuint program, GLenum stage, const std::string& defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const std::array pieces{kPreamble, defines.c_str(), source};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    Log log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
}

}  // namespace

Program::Program(const std::string& defines, const char* vertexSource, const char* fragmentSource)
    : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, defines, fragmentSource);
    // Locations take effect at the next link, so they are set before it. Names that a shader lacks
    // do no harm.
    glBindAttribLocation(name, kPosition, "position");
    glBindAttribLocation(name, kNormal, "normal");
    glBindAttribLocation(name, kUv, "uv");
    glBindAttribLocation(name, kColor, "color");
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return;
    Log log{};
    glGetProgramInfoLog(name, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader does not link: ") + log.data());
}

// Needs at least one value, because it takes the address of the first. The count is in vectors,
// not floats: 3 for three Vec3.
void Program::Set(std::string_view uniform, std::span<const Vec3> values) {
    glUniform3fv(Find(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::Set(std::string_view uniform, std::span<const Vec4> values) {
    glUniform4fv(Find(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

// Asks the driver once per name. A missing uniform's -1 is remembered too, and glUniform calls
// ignore it. The map keeps only a view of the name, and the driver reads it up to its terminating
// zero, hence the need for literals.
GLint Program::Find(std::string_view uniform) {
    const auto [entry, isNew] = locations.try_emplace(uniform);
    if (isNew) entry->second = glGetUniformLocation(name, uniform.data());
    return entry->second;
}

GlSampler MakeSampler(GLint minFilter, GLint wrap) {
    GlSampler sampler;
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
    // Magnification knows no mipmap filters, so GL_LINEAR_MIPMAP_NEAREST becomes GL_LINEAR here.
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, minFilter == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    return sampler;
}

void BindTexture(GLuint unit, GLuint texture, GLuint sampler) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // A bound sampler overrides the filters and wrapping set on the texture itself.
    glBindSampler(unit, sampler);
}

void PointAttribute(Attribute attribute, GLint components, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, stride,
                          reinterpret_cast<const void*>(offset));
}

void DrawTriangles(std::size_t firstIndex, std::size_t indexCount) {
    // The offset is in bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace engine::gles
