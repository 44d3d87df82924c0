/*
 * Turns a draw item into GL state and indexed draw calls: the program and mesh are looked up
 * first, then the uniforms, the texture and one call per non-empty sub-mesh range. Lit draws read
 * the light vectors that GatherLights fills, and each draw reads the stored view-projection, so
 * both have to be set before Draw. The ranges come from what Bind last built for the mesh, so Bind
 * has to precede SubMesh.
 */
#include "engine/platform/desktop/gl/gl_drawer.h"

#include <epoxy/gl.h>

#include "engine/math/vector3.h"
#include "engine/rendering/light.h"
#include "engine/rendering/render_settings.h"

#include <cstdint>
#include <span>

namespace Engine::Desktop {
void GlDrawer::GatherLights()
{
    const Color ambient = RenderSettings::ambientLight();
    ambient_ = {ambient.r, ambient.g, ambient.b};
    lightDirections_.clear();
    lightColors_.clear();
    for (const Light* light : Light::allLights()) {
        // Stopping here keeps both vectors the same length and within maxLights, as uLightCount
        // covers the two uniform arrays together.
        if (static_cast<int>(lightDirections_.size()) == maxLights)
            break;
        const Color color = light->effectiveColor();
        lightDirections_.push_back(-light->direction().Normalized());
        lightColors_.emplace_back(color.r, color.g, color.b);
    }
}

void GlDrawer::Draw(const GlDrawItem& item)
{
    GlProgram& program = shaders_.Program(item.shading);
    // Either failure leaves the item undrawn and uncounted.
    if (!program.valid() || !meshes_.Bind(item.mesh))
        return;
    program.Use();
    program.Set("uViewProjection", viewProjection_);
    program.Set("uModel", item.model);
    program.SetNormalMatrix("uNormalMatrix", item.model);
    program.Set("uColor", item.color);
    program.Set("uMainTexST", item.textureScaleOffset);
    program.Set("uMainTex", 0);
    if (item.shading == GlShading::Lit) {
        program.Set("uAmbient", ambient_);
        program.Set("uLightCount", static_cast<int>(lightDirections_.size()));
        program.Set("uLightDirection", std::span<const Vector3>(lightDirections_));
        program.Set("uLightColor", std::span<const Vector3>(lightColors_));
    }
    glActiveTexture(GL_TEXTURE0);
    textures_.Bind(item.texture);

    // With three sub-meshes, -1 gives 0 to 2, while 2 gives just 2.
    const int first = item.subMesh < 0 ? 0 : item.subMesh;
    const int last = item.subMesh < 0 ? item.mesh->subMeshCount() - 1 : item.subMesh;
    for (int s = first; s <= last; ++s) {
        const GlMeshCache::Range range = meshes_.SubMesh(item.mesh, s);
        if (range.count <= 0)
            continue;
        // The last argument is a byte offset into the bound index buffer: a range starting at
        // index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(range.first) * sizeof(std::uint32_t)));
        ++drawCalls_;
    }
}

} // namespace Engine::Desktop
