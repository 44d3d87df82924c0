/*
 * Builds a GL program from two sources and sets its uniforms by name. A failed compile or link is
 * logged and leaves the program at 0, for which each lookup yields -1 and the setters do nothing.
 * The setters write to whichever program is current, so Use has to come before them. Locations are
 * looked up once per name and then cached.
 */
#include "engine/platform/desktop/gl/gl_program.h"

#include "engine/core/log.h"

#include <epoxy/gl.h>

#include <array>
#include <vector>

namespace Engine::Desktop {
namespace {

// The reported length includes the terminating zero. With no log the buffer is a single zero,
// which gives an empty string.
std::string InfoLog(GLuint object, bool isProgram)
{
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

// Returns 0 on failure, with the shader object already deleted; otherwise the caller owns the
// result.
GLuint Compile(const std::string& name, GLenum stage, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("GL program '" + name + "': the " + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                   " shader does not compile: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Column by column, as GL reads a matrix.
std::array<float, 16> Columns(const Matrix4x4& m)
{
    std::array<float, 16> out{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            out[static_cast<std::size_t>(column * 4 + row)] = m(row, column);
    return out;
}

} // namespace

GlProgram::GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource)
{
    // Both stages are compiled even if the first fails, so that one run logs the errors of both.
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex && fragment) {
        program_ = glCreateProgram();
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        glLinkProgram(program_);
        GLint ok = GL_FALSE;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            Log::Error("GL program '" + name + "' does not link: " + InfoLog(program_, true));
            // Reading the log needs the program, so it is deleted only after that.
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // GL only marks a shader deleted while it is attached, so a linked program keeps working and
    // its shaders go with it.
    if (vertex)
        glDeleteShader(vertex);
    if (fragment)
        glDeleteShader(fragment);
}

void GlProgram::Use() const { glUseProgram(program_); }

GlProgram::~GlProgram()
{
    if (program_)
        glDeleteProgram(program_);
}

// A name the program does not use is cached as -1 too, so GL is asked about it just once. GL drops
// unused uniforms when linking, so a declared one may be missing as well.
int GlProgram::Location(const char* uniform)
{
    auto it = locations_.find(uniform);
    if (it == locations_.end())
        it = locations_.emplace(uniform, program_ ? glGetUniformLocation(program_, uniform) : -1).first;
    return it->second;
}

void GlProgram::Set(const char* uniform, const Matrix4x4& value)
{
    // GL_FALSE means no transposing, because Columns has already put the values in GL's order.
    if (const GLint at = Location(uniform); at >= 0)
        glUniformMatrix4fv(at, 1, GL_FALSE, Columns(value).data());
}

void GlProgram::SetNormalMatrix(const char* uniform, const Matrix4x4& model)
{
    // Looked up first to spare the matrix inverse for programs without this uniform.
    const GLint at = Location(uniform);
    if (at < 0)
        return;
    // Normals turn with the inverse transpose, so that a stretched object stays lit right.
    const std::array<float, 16> m = Columns(model.Inverse().Transpose());
    // The upper left 3 by 3, still column by column: entries 3, 7 and 11 are the fourth row and 12
    // to 15 the fourth column. For a model stretched by 2 along x, m[0] is 0.5.
    const std::array<float, 9> normal{m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]};
    glUniformMatrix3fv(at, 1, GL_FALSE, normal.data());
}

void GlProgram::Set(const char* uniform, const Color& value)
{
    if (const GLint at = Location(uniform); at >= 0)
        glUniform4f(at, value.r, value.g, value.b, value.a);
}

void GlProgram::Set(const char* uniform, const Vector3& value)
{
    if (const GLint at = Location(uniform); at >= 0)
        glUniform3f(at, value.x, value.y, value.z);
}

void GlProgram::Set(const char* uniform, const Vector4& value)
{
    if (const GLint at = Location(uniform); at >= 0)
        glUniform4f(at, value.x, value.y, value.z, value.w);
}

// Also sets samplers, whose value is a texture unit number. The int and float overloads are not
// interchangeable: GL rejects a float call on an int or sampler uniform.
void GlProgram::Set(const char* uniform, int value)
{
    if (const GLint at = Location(uniform); at >= 0)
        glUniform1i(at, value);
}

void GlProgram::Set(const char* uniform, float value)
{
    if (const GLint at = Location(uniform); at >= 0)
        glUniform1f(at, value);
}

void GlProgram::Set(const char* uniform, const Vector2& value)
{
    if (const GLint at = Location(uniform); at >= 0)
        glUniform2f(at, value.x, value.y);
}

void GlProgram::Set(const char* uniform, std::span<const Vector2> values)
{
    static_assert(sizeof(Vector2) == 2 * sizeof(float), "a Vector2 is two packed floats");
    // The empty check comes before front(), which an empty span does not allow. The elements are
    // then read as one run of floats, which the assertion above makes valid.
    if (const GLint at = Location(uniform); at >= 0 && !values.empty())
        glUniform2fv(at, static_cast<GLsizei>(values.size()), &values.front().x);
}

// Lists what the linker kept, so a uniform the shaders declare but never use is absent. An array
// appears once, under its first element's name, such as _Taps[0].
std::vector<GlProgram::Uniform> GlProgram::ActiveUniforms() const
{
    std::vector<Uniform> uniforms;
    if (!program_)
        return uniforms;
    GLint count = 0;
    GLint longest = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(program_, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
    // The longest length counts the terminating zero, so one buffer serves every name.
    std::vector<char> name(static_cast<std::size_t>(longest > 0 ? longest : 1), '\0');
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, static_cast<GLuint>(i), longest, &length, &size, &type, name.data());
        // The length leaves out the terminating zero, and it cuts off what a longer earlier name
        // left in the shared buffer.
        uniforms.push_back({std::string(name.data(), static_cast<std::size_t>(length)), type});
    }
    return uniforms;
}

void GlProgram::Set(const char* uniform, std::span<const Vector3> values)
{
    static_assert(sizeof(Vector3) == 3 * sizeof(float), "a Vector3 is three packed floats");
    // An empty span leaves the uniform's earlier values in place, so a shader needs a separate
    // count, as the drawer sends with its lights.
    if (const GLint at = Location(uniform); at >= 0 && !values.empty())
        glUniform3fv(at, static_cast<GLsizei>(values.size()), &values.front().x);
}

} // namespace Engine::Desktop
