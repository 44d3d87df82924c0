#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/rendering/shader_table.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// A shader the engine itself provides: its properties, tags and CPU program.
struct BuiltinShader {
    std::string name;
    std::vector<ShaderPropertyEntry> properties;
    std::map<std::string, std::string> tags;
    ShaderProgram program;
};

// The engine's own shaders by registered name, found beside the authored shader table:
// "Hidden/BlurEffectConeTap", "Hidden/MotionBlur/SSVBMotionBlur" and
// "Hidden/MotionBlur/SSVBMotionBlurVelocity". A drawing backend runs the same passes under
// the same names and can compare itself with the programs here.
class ShaderPrograms {
public:
    static const BuiltinShader* Find(std::string_view name);
    // Adds or replaces one, for the process's life.
    static void Register(BuiltinShader shader);
};

} // namespace Engine
