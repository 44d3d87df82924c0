#pragma once

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector4.h"
#include "engine/platform/desktop/gl/gl_mesh_cache.h"
#include "engine/platform/desktop/gl/gl_shader_library.h"
#include "engine/platform/desktop/gl/gl_texture_cache.h"

#include <vector>

namespace Engine::Desktop {


// One draw call's worth: a sub-mesh placed by a matrix, in a colour, with a texture.
struct GlDrawItem {
    Mesh* mesh = nullptr;
    int subMesh = -1; // every sub-mesh when negative
    GlShading shading = GlShading::Unlit;
    Matrix4x4 model = Matrix4x4::identity;
    Color color = Color::white;
    Texture* texture = nullptr;
    Vector4 textureScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
};

// Issues the GL draws of items under one view, through the caches it is given, and counts
// the draw calls of a frame.
class GlDrawer {
public:
    GlDrawer(GlShaderLibrary& shaders, GlTextureCache& textures, GlMeshCache& meshes)
        : shaders_(shaders), textures_(textures), meshes_(meshes)
    {
    }

    // The lit program takes this many of the scene's lights, the first enabled.
    static constexpr int maxLights = 4;

    // Takes the scene's lights and ambient light for the frame's lit draws.
    void GatherLights();
    // The view and projection the following draws are seen through.
    void SetViewProjection(const Matrix4x4& viewProjection) { viewProjection_ = viewProjection; }
    void Draw(const GlDrawItem& item);

    int drawCalls() const { return drawCalls_; }
    void ResetCount() { drawCalls_ = 0; }

    GlShaderLibrary& shaders() { return shaders_; }

private:
    GlShaderLibrary& shaders_;
    GlTextureCache& textures_;
    GlMeshCache& meshes_;
    Matrix4x4 viewProjection_ = Matrix4x4::identity;
    Vector3 ambient_;
    std::vector<Vector3> lightDirections_; // towards each light
    std::vector<Vector3> lightColors_;
    int drawCalls_ = 0;
};

} // namespace Engine::Desktop
