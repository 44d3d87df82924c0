/*
 * Turns texture-to-texture copies into full-screen GL passes. Both public blits end in Run, which
 * picks the program, finds the destination's GL target, binds the source and the material's
 * values, draws, and then unbinds what it bound. Targets and the scratch copy are made on demand
 * and kept between calls, so repeated blits reuse them. The code needs the GL context current from
 * construction to destruction, and the screen size set before a blit to the window.
 */
#include "engine/platform/desktop/gl/gl_blitter.h"

#include "engine/core/log.h"
#include "engine/rendering/material.h"
#include "engine/rendering/shader.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Engine::Desktop {
namespace {

// Without mip levels a trilinear read is a bilinear one, on the GPU as on the CPU.
std::size_t SamplerIndex(FilterMode filter, TextureWrapMode wrap)
{
    // Point and repeat give 0, bilinear and repeat 1, point and clamp 2, bilinear and clamp 3. The
    // constructor fills the slots through this same function, so the two cannot disagree.
    return (filter == FilterMode::Point ? 0u : 1u) + (wrap == TextureWrapMode::Clamp ? 2u : 0u);
}

// Run sets these uniforms itself; FeedMaterial skips them so that a material's value of the same
// name cannot overwrite the pass's own.
bool SetByThePass(const std::string& name)
{
    return name == "_MainTex" || name == "_MainTex_TexelSize" || name == "_TapCount" || name.starts_with("_Taps");
}

// Row by row from y = 0, with x running fastest: in a texture 4 wide, pixel (1, 2) lands at index
// 9.
std::vector<Color> CpuPixels(const RenderTexture& texture)
{
    std::vector<Color> pixels;
    pixels.reserve(static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height()));
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x)
            pixels.push_back(texture.GetPixel(x, y));
    return pixels;
}

} // namespace

GlBlitter::GlBlitter(GlPassLibrary& passes, GlTextureCache& textures) : passes_(passes), textures_(textures)
{
    glGenSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
    for (const FilterMode filter : {FilterMode::Point, FilterMode::Bilinear})
        for (const TextureWrapMode wrap : {TextureWrapMode::Repeat, TextureWrapMode::Clamp}) {
            const GLuint sampler = samplers_[SamplerIndex(filter, wrap)];
            const GLint glFilter = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
            const GLint glWrap = wrap == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, glFilter);
            glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, glFilter);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, glWrap);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, glWrap);
        }
    // A single transparent black texel, so a missing texture reads the same at every coordinate.
    glGenTextures(1, &clear_);
    glBindTexture(GL_TEXTURE_2D, clear_);
    const Color32 clear{0, 0, 0, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &clear);
}

// The targets and the scratch copy are released here with the samplers, while the owner still has
// the context current.
GlBlitter::~GlBlitter()
{
    targets_.Clear();
    scratch_.reset();
    glDeleteSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
    glDeleteTextures(1, &clear_);
}

// Both sizes start at zero, which makes an empty viewport, so this has to come before the first
// blit with a null destination.
void GlBlitter::SetScreenSize(int widthPx, int heightPx)
{
    screenWidth_ = widthPx;
    screenHeight_ = heightPx;
}

void GlBlitter::Blit(Texture* source, RenderTexture* destination, Material* material)
{
    // An empty tap list is what makes Run fall back to the copy pass.
    Run(source, destination, material, {});
}

void GlBlitter::BlitMultiTap(Texture* source, RenderTexture* destination, Material* material,
                             std::span<const Vector2> offsets)
{
    constexpr auto maxTaps = static_cast<std::size_t>(GlPassLibrary::maxTaps);
    // The warning is given once per blitter; later calls over the limit are cut to it silently.
    if (offsets.size() > maxTaps && !warnedTaps_) {
        warnedTaps_ = true;
        Log::Warning("GL renderer: a multi-tap blit of " + std::to_string(offsets.size()) + " taps takes its first " +
                     std::to_string(maxTaps));
    }
    // Without taps the pass reads the texel's centre, as the plain copy does.
    Run(source, destination, material, offsets.first(std::min(offsets.size(), maxTaps)));
}

GlRenderTarget* GlBlitter::TargetOf(RenderTexture* texture)
{
    if (!texture)
        return nullptr;
    GlRenderTarget* target = targets_.Find(texture);
    if (target && target->width() == texture->width() && target->height() == texture->height() &&
        target->format() == texture->format())
        return target;
    // A remade target does not take over what the old one held; it starts from the CPU pixels if
    // the texture keeps them.
    GlRenderTarget& made = targets_.Add(texture, GlRenderTarget(texture->width(), texture->height(), texture->format()));
    if (texture->hasPixels())
        made.Upload(CpuPixels(*texture));
    return &made;
}

void GlBlitter::BindSource(Texture* texture, int unit)
{
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    if (!IsAlive(texture)) {
        // A pass reads a missing texture as clear, as the CPU programs do.
        texture = nullptr;
        glBindTexture(GL_TEXTURE_2D, clear_);
    } else if (auto* target = dynamic_cast<RenderTexture*>(texture)) {
        glBindTexture(GL_TEXTURE_2D, TargetOf(target)->texture());
    } else {
        textures_.Bind(texture);
    }
    // Read after a dead texture has been set to null above, so its fields are not touched. Missing
    // textures use bilinear and clamp.
    const FilterMode filter = texture ? texture->filterMode : FilterMode::Bilinear;
    const TextureWrapMode wrap = texture ? texture->wrapMode : TextureWrapMode::Clamp;
    // A bound sampler object overrides the filter and wrap parameters stored in the texture, so
    // one texture can be read differently without changing it.
    glBindSampler(static_cast<GLuint>(unit), samplers_[SamplerIndex(filter, wrap)]);
}

// The scratch target is shared, so the returned texture holds this copy only until the next call.
unsigned int GlBlitter::CopyOf(const GlRenderTarget& target)
{
    if (!scratch_ || scratch_->width() != target.width() || scratch_->height() != target.height() ||
        scratch_->format() != target.format())
        scratch_.emplace(target.width(), target.height(), target.format());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scratch_->framebuffer());
    // Both rectangles have the same size, so pixels map one to one and nearest filtering copies
    // them unchanged.
    glBlitFramebuffer(0, 0, target.width(), target.height(), 0, 0, target.width(), target.height(), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // This unbinds the framebuffer, so the caller has to bind its drawing target after the copy;
    // Run does so just before it draws.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return scratch_->texture();
}

// Goes by the uniforms the linked program really uses, not by the material's properties. Each
// sampler takes the next texture unit, whether or not the material has a texture for it.
void GlBlitter::FeedMaterial(GlProgram& program, const Material& material, int firstUnit)
{
    int unit = firstUnit;
    for (const GlProgram::Uniform& uniform : program.ActiveUniforms()) {
        if (SetByThePass(uniform.name))
            continue;
        const char* name = uniform.name.c_str();
        switch (uniform.type) {
        case GL_FLOAT:
            program.Set(name, material.GetFloat(uniform.name));
            break;
        case GL_INT:
            program.Set(name, material.GetInt(uniform.name));
            break;
        case GL_SAMPLER_2D:
            BindSource(material.GetTexture(uniform.name), unit);
            program.Set(name, unit);
            ++unit;
            break;
        default:
            break;
        }
    }
}

void GlBlitter::Run(Texture* source, RenderTexture* destination, Material* material, std::span<const Vector2> taps)
{
    const Shader* shader = IsAlive(material) ? material->shader() : nullptr;
    GlProgram* program = shader ? passes_.Find(shader->name()) : nullptr;
    if (!program) {
        // A material without a known pass is dropped altogether, so its values are not fed to the
        // fallback program.
        program = passes_.Find(taps.empty() ? GlPassLibrary::copyPass : GlPassLibrary::multiTapPass);
        material = nullptr;
    }
    GlRenderTarget* target = TargetOf(destination);
    // A null target is valid and means the window; only a target that exists but is incomplete
    // stops the blit.
    if (!program || (target && !target->complete()))
        return;

    program->Use();
    if (destination && source == destination) {
        // A texture cannot be read while it is drawn into: the pass reads a copy of it.
        BindSource(source, 0);
        // Replaces just the texture on unit 0. The sampler bound by BindSource stays, so the copy
        // is read with the source's own filter and wrap.
        glBindTexture(GL_TEXTURE_2D, CopyOf(*target));
    } else {
        BindSource(source, 0);
    }
    program->Set("_MainTex", 0);
    // A null source counts as 1 by 1, the size of the clear texture. A 256 by 128 source gives a
    // texel size of (1/256, 1/128).
    const int sourceWidth = std::max(source ? source->width() : 1, 1);
    const int sourceHeight = std::max(source ? source->height() : 1, 1);
    program->Set("_MainTex_TexelSize", Vector2(1.0f / static_cast<float>(sourceWidth), 1.0f / static_cast<float>(sourceHeight)));
    program->Set("_TapCount", static_cast<int>(taps.size()));
    program->Set("_Taps", taps);
    // Unit 0 belongs to _MainTex, so the material's textures start at 1.
    if (material)
        FeedMaterial(*program, *material, 1);

    if (target) {
        target->BindForDrawing();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screenWidth_, screenHeight_);
    }
    // The pass has to overwrite the whole viewport, so state left by earlier drawing is switched
    // off; GlCanvasPass, for one, leaves blending enabled.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    passes_.DrawFullScreen();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A sampler left on a unit would go on overriding the parameters of textures bound there
    // later.
    for (int unit = 0; unit < 4; ++unit)
        glBindSampler(static_cast<GLuint>(unit), 0);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace Engine::Desktop
