/*
 * Runs a blit in three steps: record the pass, make the destination the active target and, in the
 * CPU-pixel mode, compute the texels and write them. Both kinds of blit take this path and differ
 * in the recorded kind and in the taps handed on. The mode, the record and the names of shaders
 * already warned about share one service of the current runtime.
 */
#include "engine/rendering/graphics.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/rendering/material.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/screen.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/shader_program.h"
#include "engine/rendering/texture.h"

#include <algorithm>
#include <set>

namespace Engine {
namespace {

struct GraphicsState {
    bool cpuPixels = false;
    std::vector<GraphicsCall> calls;
    // Clearing the recorded calls leaves this set alone, so a shader is not reported again
    // afterwards.
    std::set<std::string, std::less<>> warnedWithoutProgram;
};

GraphicsState& State() { return Runtime::Current().Service<GraphicsState>(); }

void Record(GraphicsCall::Kind kind, Texture* source, RenderTexture* destination, Material* material,
            std::span<const Vector2> taps)
{
    auto& calls = State().calls;
    // A full record loses its older half at once, 2048 of 4096 calls, so the costly move to the
    // front happens once in many passes and not at each one. Indices into the record shift when it
    // does.
    if (calls.size() >= Graphics::maxRecordedCalls)
        calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(calls.size() / 2));
    GraphicsCall& call = calls.emplace_back();
    call.kind = kind;
    call.source = Handle<Texture>(source);
    call.destination = Handle<RenderTexture>(destination);
    // The sizes are copied now, so the record keeps them even if a texture changes later. A source
    // that is missing or destroyed counts as 0 by 0.
    call.sourceWidth = IsAlive(source) ? source->width() : 0;
    call.sourceHeight = IsAlive(source) ? source->height() : 0;
    call.destinationWidth = destination ? destination->width() : Screen::width();
    call.destinationHeight = destination ? destination->height() : Screen::height();
    call.shader = Handle<Shader>(IsAlive(material) ? material->shader() : nullptr);
    call.material = Handle<Material>(IsAlive(material) ? material : nullptr);
    call.tapCount = taps.size();
    // With 12 taps given, the count says 12 while the first 8 are stored.
    std::copy_n(taps.begin(), std::min(taps.size(), GraphicsCall::maxRecordedTaps), call.taps.begin());
}

// The program of the material's shader; a shader without one copies (with a warning, once).
const ShaderProgram* ProgramOf(Material* material)
{
    if (!IsAlive(material))
        return nullptr;
    const Shader* shader = material->shader();
    if (!shader)
        return nullptr;
    // An entry that is found but holds nothing callable is treated like a missing one.
    if (const ShaderProgram* program = ShaderPrograms::Find(shader->name()); program && *program)
        return program;
    // The insertion succeeds only for a name not yet in the set, which limits the warning to one
    // for each shader name.
    if (State().warnedWithoutProgram.insert(shader->name()).second)
        Log::Warning("Graphics: the shader '" + shader->name() +
                     "' has no CPU program; its blits copy the source");
    return nullptr;
}

void Evaluate(Texture* source, RenderTexture* destination, Material* material, std::span<const Vector2> taps)
{
    if (!destination || !Graphics::cpuPixels())
        return;
    // Looked up once for the whole pass. Null leads to the plain mean of the taps below.
    const ShaderProgram* program = ProgramOf(material);
    ShaderProgramContext context;
    context.source = IsAlive(source) ? source : nullptr;
    context.material = material;
    // The context only views the caller's offsets, which is enough because each program call ends
    // before this function returns.
    context.taps = taps;
    context.destinationWidth = destination->width();
    context.destinationHeight = destination->height();
    // Computed whole before writing: the source may be the destination.
    std::vector<Color> result(static_cast<std::size_t>(destination->width()) *
                              static_cast<std::size_t>(destination->height()));
    const float w = static_cast<float>(destination->width());
    const float h = static_cast<float>(destination->height());
    std::size_t i = 0;
    for (int y = 0; y < destination->height(); ++y)
        for (int x = 0; x < destination->width(); ++x) {
            // Half a texel is added to hit the centres: in a destination 4 wide, column 0 samples
            // at 0.125 and column 3 at 0.875.
            context.uv = Vector2((static_cast<float>(x) + 0.5f) / w, (static_cast<float>(y) + 0.5f) / h);
            result[i++] = program ? (*program)(context) : context.MeanOfTaps();
        }
    destination->SetPixels(result);
}

} // namespace

bool Graphics::cpuPixels() { return State().cpuPixels; }

void Graphics::SetCpuPixels(bool on) { State().cpuPixels = on; }

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material)
{
    Record(GraphicsCall::Kind::Blit, source, destination, material, {});
    // Done even when no pixels are computed, so code that asks for the active target gets the same
    // answer in both modes.
    RenderTexture::SetActive(destination);
    Evaluate(source, destination, material, {});
}

void Graphics::BlitMultiTap(Texture* source, RenderTexture* destination, Material* material,
                            std::span<const Vector2> offsets)
{
    Record(GraphicsCall::Kind::BlitMultiTap, source, destination, material, offsets);
    RenderTexture::SetActive(destination);
    Evaluate(source, destination, material, offsets);
}

// This is the live record: a later pass can move or drop its elements, so references into it
// should not be held across blits.
const std::vector<GraphicsCall>& Graphics::calls() { return State().calls; }

void Graphics::ClearCalls() { State().calls.clear(); }

std::string GraphicsCall::shaderName() const { return shader ? shader->name() : std::string(); }

std::span<const Vector2> GraphicsCall::recordedTaps() const
{
    // The count can exceed the array, so the view is cut to what is stored. It points into this
    // call and ends with it.
    return {taps.data(), std::min(tapCount, maxRecordedTaps)};
}

} // namespace Engine
