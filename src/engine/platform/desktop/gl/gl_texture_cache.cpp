/*
 * Keeps a GL texture for each engine texture with usable pixels and uploads again only when the
 * applied revision has changed. Bind does the whole job: it falls back to a shared white texel, or
 * finds or makes the entry, binds it and refreshes it if stale. Each entry owns its GL name, so
 * dropping it from the cache deletes the texture.
 */
#include "engine/platform/desktop/gl/gl_texture_cache.h"

#include <epoxy/gl.h>

#include "engine/math/color.h"
#include "engine/rendering/texture_2d.h"

#include <utility>
#include <vector>

namespace Engine::Desktop {
namespace {

GLuint NewTexture()
{
    GLuint id = 0;
    glGenTextures(1, &id);
    // The new texture stays bound, which the white texel's upload relies on. The linear filter
    // matters too: GL's default one expects mipmaps, and without them the texture would be
    // incomplete.
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

// The texture's rows run from the bottom, as GL's do.
void Upload(const Texture2D& texture)
{
    std::vector<Color32> pixels;
    pixels.reserve(texture.pixels().size());
    for (const Color& pixel : texture.pixels())
        pixels.emplace_back(pixel);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
}

} // namespace

GlTextureCache::GlTexture::GlTexture(GlTexture&& other) noexcept
    : id(std::exchange(other.id, 0)), revision(other.revision)
{
}

GlTextureCache::GlTexture& GlTextureCache::GlTexture::operator=(GlTexture&& other) noexcept
{
    // The swap passes the old name to the other object, whose destructor deletes it.
    std::swap(id, other.id);
    revision = other.revision;
    return *this;
}

GlTextureCache::GlTexture::~GlTexture()
{
    if (id)
        glDeleteTextures(1, &id);
}

GlTextureCache::GlTextureCache()
{
    white_ = NewTexture();
    const Color32 white{255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
}

GlTextureCache::~GlTextureCache()
{
    textures_.Clear();
    glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::Bind(Texture* texture)
{
    auto* pixels = dynamic_cast<Texture2D*>(texture);
    // The upload reads width × height pixels, so a list of any other length must not reach it.
    if (!pixels || pixels->pixels().empty() ||
        pixels->pixels().size() != static_cast<std::size_t>(pixels->width()) * static_cast<std::size_t>(pixels->height())) {
        glBindTexture(GL_TEXTURE_2D, white_);
        return white_;
    }
    GlTexture* entry = textures_.Find(pixels);
    if (!entry) {
        GlTexture made;
        made.id = NewTexture();
        entry = &textures_.Add(pixels, std::move(made));
    }
    glBindTexture(GL_TEXTURE_2D, entry->id);
    // A new entry holds revision -1, so its first bind uploads; after that, equal revisions skip
    // the work. Upload writes to the bound texture, so the bind has to come first.
    if (entry->revision != pixels->appliedRevision()) {
        Upload(*pixels);
        entry->revision = pixels->appliedRevision();
    }
    return entry->id;
}

} // namespace Engine::Desktop
