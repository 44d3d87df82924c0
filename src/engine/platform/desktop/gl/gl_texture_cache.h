#pragma once

#include "engine/platform/desktop/gl/gl_resource_cache.h"
#include "engine/rendering/texture.h"

namespace Engine::Desktop {

// The GL textures of the engine's textures. A Texture2D's pixels go up when it is first drawn
// and again after each Apply; textures that keep no pixels (and no texture at all) draw as
// plain white, so that a material's colour shows as it is.
class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL texture to sample for the texture (null gives the white one).
    unsigned int Bind(Texture* texture);
    void Prune() { textures_.Prune(); }
    std::size_t size() const { return textures_.size(); }

private:
    struct GlTexture {
        GlTexture() = default;
        GlTexture(GlTexture&& other) noexcept;
        GlTexture& operator=(GlTexture&& other) noexcept;
        ~GlTexture();
        unsigned int id = 0;
        int revision = -1; // the applied revision uploaded
    };

    GlResourceCache<Texture, GlTexture> textures_;
    unsigned int white_ = 0;
};

} // namespace Engine::Desktop
