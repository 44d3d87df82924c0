/*
 * Tracks the enabled renderers of a runtime and gives a renderer private copies of its materials
 * on demand. OnEnable and OnDisable keep the list that allEnabled turns into pointers. material()
 * and materials() go through OwnInstance, which swaps a shared material in its slot for a clone
 * and records it in ownInstances_. SetSharedMaterial and SetMaterials replace slots without
 * touching that record, so an own instance put back later is still recognised.
 */
#include "engine/rendering/renderer.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/sorting_layers.h"
#include "engine/core/transform.h"
#include "engine/math/bounds_transform.h"
#include "engine/rendering/camera_render_phase.h"
#include "engine/rendering/mesh.h"

#include <algorithm>

namespace Engine {
namespace {
struct RendererList {
    std::vector<Handle<Renderer>> enabled;
};
std::vector<Handle<Renderer>>& Enabled() { return Runtime::Current().Service<RendererList>().enabled; }
} // namespace

// Zero is excluded because seenInPhase_ 0 means not seen, which would otherwise match a serial
// still at 0.
bool Renderer::isVisible() const { return seenInPhase_ != 0 && seenInPhase_ == CameraRenderPhase::serial(); }

std::vector<Renderer*> Renderer::allEnabled()
{
    std::vector<Renderer*> out;
    out.reserve(Enabled().size());
    for (const Handle<Renderer>& renderer : Enabled())
        if (Renderer* r = renderer.Get())
            out.push_back(r);
    return out;
}

void Renderer::OnEnable() { Enabled().emplace_back(this); }

void Renderer::OnDisable()
{
    seenInPhase_ = 0;
    // Also clears out handles of renderers that are already gone.
    std::erase_if(Enabled(), [this](const Handle<Renderer>& r) { return !r || r.Get() == this; });
}

int Renderer::sortingLayerValue() const { return SortingLayers::ValueForDrawing(sortingLayerName, this); }

Bounds Renderer::bounds() const
{
    const auto* filter = sceneObject()->GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh)
        return Bounds(transform()->position(), Vector3::zero);
    return TransformBounds(filter->sharedMesh->bounds(), transform()->localToWorldMatrix());
}

Material* Renderer::sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front().Get(); }

void Renderer::SetSharedMaterial(Material* material)
{
    if (sharedMaterials.empty())
        sharedMaterials.emplace_back();
    sharedMaterials.front() = Handle<Material>(material);
}

bool Renderer::IsOwn(const Material* material) const
{
    return material && std::find(ownInstances_.begin(), ownInstances_.end(), material) != ownInstances_.end();
}

// Needs an index within sharedMaterials. An empty slot gives null. A failed clone leaves the
// shared material in place and returns it, so changes to that result reach its other users.
Material* Renderer::OwnInstance(std::size_t index)
{
    Material* current = sharedMaterials[index].Get();
    if (!current || IsOwn(current))
        return current;
    Material* instance = DataAsset::Clone(current);
    if (!instance)
        return current;
    instance->SetName(current->name() + " (Instance)");
    // Forgets destroyed instances here, so that the record does not grow with them.
    std::erase_if(ownInstances_, [](const Handle<Material>& own) { return !own; });
    ownInstances_.emplace_back(instance);
    sharedMaterials[index] = Handle<Material>(instance);
    return instance;
}

Material* Renderer::material() { return sharedMaterials.empty() ? nullptr : OwnInstance(0); }

std::vector<Material*> Renderer::materials()
{
    std::vector<Material*> copy;
    copy.reserve(sharedMaterials.size());
    for (std::size_t i = 0; i < sharedMaterials.size(); ++i)
        copy.push_back(OwnInstance(i));
    return copy;
}

void Renderer::SetMaterials(const std::vector<Material*>& materials)
{
    sharedMaterials.assign(materials.begin(), materials.end());
}

} // namespace Engine
