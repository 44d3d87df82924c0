#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class Material;
class Texture;

// What a shader's CPU program sees for one destination texel.
struct ShaderProgramContext {
    const Texture* source = nullptr; // the blit's source; null reads clear
    Vector2 uv;                      // the destination texel's centre, 0..1
    const Material* material = nullptr;
    std::span<const Vector2> taps;   // a multi-tap blit's offsets, in source texels
    int destinationWidth = 0;
    int destinationHeight = 0;

    // The source at uv, with its filter and wrap mode.
    Color Sample(const Vector2& at) const;
    // One texel of the source in uv units.
    Vector2 SourceTexelSize() const;
    // The mean of the source at the taps around uv; the source at uv without taps.
    Color MeanOfTaps() const;
};

// Computes one destination texel.
using ShaderProgram = std::function<Color(const ShaderProgramContext&)>;

// The CPU programs of the shaders, by the shaders' registered names (their properties and
// tags are authored in the shader table): "Hidden/BlurEffectConeTap" and
// "Hidden/MotionBlur/SSVBMotionBlur". The velocity pass "Hidden/MotionBlur/SSVBMotionBlurVelocity"
// draws only in camera renders, which are recorded, and has none. A drawing backend runs the
// same passes under the same names and can compare itself with the programs here.
class ShaderPrograms {
public:
    // Null for a name without a program.
    static const ShaderProgram* Find(std::string_view name);
    // Adds or replaces one, for the process's life.
    static void Register(std::string name, ShaderProgram program);
};

} // namespace Engine
