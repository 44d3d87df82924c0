#include "engine/platform/desktop/gl/gl_drawer.h"

#include <epoxy/gl.h>

#include "engine/math/vector3.h"
#include "engine/rendering/render_settings.h"

#include <cstdint>

namespace Engine::Desktop {
namespace {

// The lit shader's one key light, from above and in front, since the engine has no lights.
const Vector3 keyLightDirection = Vector3(0.3f, 0.8f, -0.5f).Normalized();
const Vector3 keyLightColor{0.8f, 0.8f, 0.8f};

} // namespace

void GlDrawer::Draw(const GlDrawItem& item)
{
    GlProgram& program = shaders_.Program(item.shading);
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
        const Color ambient = RenderSettings::ambientLight();
        program.Set("uAmbient", Vector3(ambient.r, ambient.g, ambient.b));
        program.Set("uLightDirection", keyLightDirection);
        program.Set("uLightColor", keyLightColor);
    }
    glActiveTexture(GL_TEXTURE0);
    textures_.Bind(item.texture);

    const int first = item.subMesh < 0 ? 0 : item.subMesh;
    const int last = item.subMesh < 0 ? item.mesh->subMeshCount() - 1 : item.subMesh;
    for (int s = first; s <= last; ++s) {
        const GlMeshCache::Range range = meshes_.SubMesh(item.mesh, s);
        if (range.count <= 0)
            continue;
        glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(range.first) * sizeof(std::uint32_t)));
        ++drawCalls_;
    }
}

} // namespace Engine::Desktop
