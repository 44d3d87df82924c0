#pragma once

#include "engine/math/vector2.h"
#include "engine/platform/desktop/gl/gl_pass_library.h"
#include "engine/platform/desktop/gl/gl_render_target.h"
#include "engine/platform/desktop/gl/gl_resource_cache.h"
#include "engine/platform/desktop/gl/gl_texture_cache.h"
#include "engine/rendering/render_texture.h"

#include <array>
#include <optional>
#include <span>

namespace Engine {
class Material;
class Texture;
} // namespace Engine

namespace Engine::Desktop {

// The blits of Graphics on the GPU, each a full-screen pass of the program named by the
// material's shader (the plain copy or the mean of the taps without a material). A render
// texture is drawn into through its own GL target, made at its size and format the first
// time it is used (filled with its CPU pixels when it keeps them); a Texture2D source goes up
// through the texture cache. Each source is read with its own filter and wrap mode.
class GlBlitter {
public:
    GlBlitter(GlPassLibrary& passes, GlTextureCache& textures);
    ~GlBlitter();
    GlBlitter(const GlBlitter&) = delete;
    GlBlitter& operator=(const GlBlitter&) = delete;

    // A null destination is the window's framebuffer at this size.
    void SetScreenSize(int widthPx, int heightPx);

    void Blit(Texture* source, RenderTexture* destination, Material* material = nullptr);
    void BlitMultiTap(Texture* source, RenderTexture* destination, Material* material, std::span<const Vector2> offsets);

    // The GL target of the render texture (remade when its size or format changed); null for
    // none.
    GlRenderTarget* TargetOf(RenderTexture* texture);
    void Prune() { targets_.Prune(); }
    std::size_t size() const { return targets_.size(); }

private:
    void Run(Texture* source, RenderTexture* destination, Material* material, std::span<const Vector2> taps);
    // Binds the texture and the sampler of its filter and wrap mode to the unit.
    void BindSource(Texture* texture, int unit);
    void FeedMaterial(GlProgram& program, const Material& material, int firstUnit);
    // The texture of a copy of the target, for a pass that reads what it draws into.
    unsigned int CopyOf(const GlRenderTarget& target);

    GlPassLibrary& passes_;
    GlTextureCache& textures_;
    GlResourceCache<RenderTexture, GlRenderTarget> targets_;
    // One sampler per filter (point, bilinear) and wrap mode (repeat, clamp).
    std::array<unsigned int, 4> samplers_{};
    unsigned int clear_ = 0; // what a missing texture reads
    std::optional<GlRenderTarget> scratch_;
    bool warnedTaps_ = false;

    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

} // namespace Engine::Desktop
