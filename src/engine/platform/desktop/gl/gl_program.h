#pragma once

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::Desktop {

// A linked GL program of a vertex and a fragment shader, with its uniforms found by name
// once. Needs a current GL context for its whole life.
class GlProgram {
public:
    // A compile or link failure is logged with the driver's message; the program is then
    // invalid and draws nothing.
    GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return program_ != 0; }
    void Use() const;

    // Setters for uniforms the program has; those it lacks (or the linker dropped) are skipped.
    void Set(const char* uniform, const Matrix4x4& value);
    void SetNormalMatrix(const char* uniform, const Matrix4x4& model);
    void Set(const char* uniform, const Color& value);
    void Set(const char* uniform, const Vector3& value);
    void Set(const char* uniform, const Vector4& value);
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const Vector2& value);
    // The elements of an array uniform from its first.
    void Set(const char* uniform, std::span<const Vector3> values);
    void Set(const char* uniform, std::span<const Vector2> values);

    // A uniform the linked program uses, with its GL type (GL_FLOAT, GL_SAMPLER_2D, ...).
    struct Uniform {
        std::string name;
        unsigned int type = 0;
    };
    // What the linker kept, so that a caller can feed each uniform by its name.
    std::vector<Uniform> ActiveUniforms() const;

private:
    int Location(const char* uniform);

    unsigned int program_ = 0;
    std::unordered_map<std::string, int> locations_;
};

} // namespace Engine::Desktop
