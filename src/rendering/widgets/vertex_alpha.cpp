/*
 * Collects the meshes under the object at start and rewrites the alpha of their vertex colours at
 * each change. SetAlpha goes straight to Apply while the collected handles hold, and through
 * UpdateMeshes, which itself ends in Apply, once one has died.
 */
#include "rendering/widgets/vertex_alpha.h"

#include "engine/core/application.h"
#include "engine/core/scene_object.h"

#include <algorithm>

namespace Mewsly::Rendering {

void VertexAlpha::Start() { UpdateMeshes(); }

void VertexAlpha::UpdateMeshes()
{
    meshes.clear();
    const bool playing = Engine::Application::isPlaying();
    for (Engine::MeshFilter* filter : sceneObject()->GetComponentsInChildren<Engine::MeshFilter>(true)) {
        Engine::Mesh* mesh = playing ? filter->mesh() : filter->sharedMesh.Get();
        if (mesh)
            meshes.emplace_back(mesh);
    }
    if (recalculateNormals)
        for (const auto& mesh : meshes)
            mesh->RecalculateNormals();
    Apply();
}

void VertexAlpha::SetAlpha(float value)
{
    alpha = value;
    // With nothing collected the value is only stored; the next UpdateMeshes applies it.
    if (meshes.empty())
        return;
    if (std::any_of(meshes.begin(), meshes.end(), [](const auto& mesh) { return !mesh; })) {
        UpdateMeshes();
        return;
    }
    Apply();
}

void VertexAlpha::Apply()
{
    for (const auto& handle : meshes) {
        Engine::Mesh* mesh = handle.Get();
        if (!mesh)
            continue;
        // The edit is made on a copy, so the mesh changes only with SetColors.
        std::vector<Engine::Color> colors = mesh->colors();
        for (Engine::Color& color : colors)
            color.a = alpha;
        mesh->SetColors(std::move(colors));
    }
}

} // namespace Mewsly::Rendering
