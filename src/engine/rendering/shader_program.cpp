/*
 * Runs shader effects on the CPU as named functions that compute one colour from a
 * ShaderProgramContext. Find and Register work on a registry that is created with two built-in
 * programs at its first use and is shared by the whole process rather than held per runtime; a
 * mutex guards each lookup and change. Programs read the source through the context's Sample and
 * MeanOfTaps, which accept a missing source.
 */
#include "engine/rendering/shader_program.h"

#include "engine/math/mathf.h"
#include "engine/rendering/material.h"
#include "engine/rendering/texture.h"

#include <algorithm>
#include <map>
#include <string>
#include <mutex>

namespace Engine {
namespace {

// The motion-blur composite: the mean of "NumberOfSamples" samples of the source along the
// velocity read from "_VelocityBuffer" (red and green, in uv units) times "VelocityScale",
// centred on the texel, its length in source pixels at most "MaxVelocity".
Color MotionBlurComposite(const ShaderProgramContext& context)
{
    const Material* material = context.material;
    const Texture* velocityBuffer = material ? material->GetTexture("_VelocityBuffer") : nullptr;
    if (!velocityBuffer)
        return context.Sample(context.uv);
    const Color encoded = velocityBuffer->Sample(context.uv);
    const float scale = material->GetFloat("VelocityScale");
    Vector2 velocity(encoded.r * scale, encoded.g * scale);
    const Vector2 texel = context.SourceTexelSize();
    // The length is measured in source pixels, not uv: 0.01 across a source 1000 wide is 10
    // pixels. With MaxVelocity 8 the velocity is then scaled by 0.8.
    const float pixels = Vector2(velocity.x / texel.x, velocity.y / texel.y).Magnitude();
    const float maxPixels = std::max(0.0f, material->GetFloat("MaxVelocity"));
    // The limit is not negative, so the division runs only for a positive length.
    if (pixels > maxPixels)
        velocity *= maxPixels / pixels;
    const int samples = std::max(1, material->GetInt("NumberOfSamples"));
    // A single sample must leave here, since the loop divides by samples - 1.
    if (samples == 1 || velocity.SqrMagnitude() == 0.0f)
        return context.Sample(context.uv);
    Color sum;
    for (int i = 0; i < samples; ++i) {
        // Spreads t evenly from -0.5 to 0.5: five samples give -0.5, -0.25, 0, 0.25 and 0.5.
        const float t = static_cast<float>(i) / static_cast<float>(samples - 1) - 0.5f;
        sum = sum + context.Sample(context.uv + velocity * t);
    }
    return sum / static_cast<float>(samples);
}

struct Registry {
    std::mutex mutex;
    // A map keeps the programs found where they are when more are added.
    std::map<std::string, ShaderProgram, std::less<>> programs{
        {"Hidden/BlurEffectConeTap", [](const ShaderProgramContext& c) { return c.MeanOfTaps(); }},
        {"Hidden/MotionBlur/SSVBMotionBlur", MotionBlurComposite},
    };
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

Color ShaderProgramContext::Sample(const Vector2& at) const { return source ? source->Sample(at) : Color::clear; }

Vector2 ShaderProgramContext::SourceTexelSize() const
{
    if (!source || source->width() < 1 || source->height() < 1)
        return {0.0f, 0.0f};
    return {1.0f / static_cast<float>(source->width()), 1.0f / static_cast<float>(source->height())};
}

Color ShaderProgramContext::MeanOfTaps() const
{
    if (taps.empty())
        return Sample(uv);
    const Vector2 texel = SourceTexelSize();
    Color sum;
    // Taps are offsets in texels: (1, -1) on a 256x128 source moves uv by 1/256 and -1/128.
    for (const Vector2& tap : taps)
        sum = sum + Sample(uv + Vector2(tap.x * texel.x, tap.y * texel.y));
    return sum / static_cast<float>(taps.size());
}

const ShaderProgram* ShaderPrograms::Find(std::string_view name)
{
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto found = registry.programs.find(name);
    return found == registry.programs.end() ? nullptr : &found->second;
}

void ShaderPrograms::Register(std::string name, ShaderProgram program)
{
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // A name already registered has its program replaced, built-in ones included.
    registry.programs[std::move(name)] = std::move(program);
}

} // namespace Engine
