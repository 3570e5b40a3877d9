#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/math.h"

/// Owners of GL names. All of them need the context current for as long as they live.
namespace engine::gles {

template <auto Generate, auto Delete>
class Owned {
public:
    Owned() { Generate(1, &name); }
    Owned(Owned&& other) noexcept : name(std::exchange(other.name, 0)) {}
    ~Owned() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = Owned<glGenBuffers, glDeleteBuffers>;
using GlTexture = Owned<glGenTextures, glDeleteTextures>;
using GlFramebuffer = Owned<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = Owned<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = Owned<glGenSamplers, glDeleteSamplers>;

/// Where every shader finds its vertex inputs.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor };

class Program {
public:
    /// `defines` goes before both sources. Throws with the compiler's complaint.
    Program(const std::string& defines, const char* vertexSource, const char* fragmentSource);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }

    /// The program must be in use, and `uniform` a literal. One that the shader lacks is ignored.
    void Set(std::string_view uniform, int value) { glUniform1i(Find(uniform), value); }
    void Set(std::string_view uniform, float value) { glUniform1f(Find(uniform), value); }
    void Set(std::string_view uniform, Vec2 value) { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Vec3 value) { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Vec4 value) { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Color value) { Set(uniform, Vec4(value.r, value.g, value.b, value.a)); }
    void Set(std::string_view uniform, const Mat4& value) { glUniformMatrix4fv(Find(uniform), 1, false, &value[0].x); }
    void Set(std::string_view uniform, std::span<const Vec3> values);
    void Set(std::string_view uniform, std::span<const Vec4> values);

private:
    GLint Find(std::string_view uniform);

    GLuint name;
    std::map<std::string_view, GLint> locations;
};

/// Filtering and wrapping, kept apart from the textures so that one picture can serve surfaces and widgets.
GlSampler MakeSampler(GLint minFilter, GLint wrap);
void BindTexture(GLuint unit, GLuint texture, GLuint sampler);

template <class T>
void Upload(GLenum target, GLuint buffer, std::span<const T> data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

/// Feeds an attribute from the bound array buffer. Bytes are read as 0 to 1.
void PointAttribute(Attribute attribute, GLint components, GLenum type, GLsizei stride = 0, std::size_t offset = 0);
void DrawTriangles(std::size_t firstIndex, std::size_t indexCount);
void SetEnabled(GLenum capability, bool enabled);

}  // namespace engine::gles
