#include "rendering/physics/combine_mesh_collider.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/matrix4x4.h"

#include <vector>

namespace Qor::Physics {

void CombineMeshCollider::Awake()
{
    CachedComponent::Awake();
    Combine();
}

void CombineMeshCollider::OnDestroy()
{
    if (Engine::Mesh* own = mesh.Get())
        Engine::Object::Destroy(own);
    CachedComponent::OnDestroy();
}

void CombineMeshCollider::Combine()
{
    Engine::SceneObject* self = sceneObject();
    std::vector<Engine::MeshCollider*> collected;
    for (Engine::MeshCollider* collider : self->GetComponentsInChildren<Engine::MeshCollider>())
        if (collider != combined.Get())
            collected.push_back(collider);
    if (!combined)
        combined = self->AddComponent<Engine::MeshCollider>();
    Engine::MeshCollider& target = *combined;

    std::vector<Engine::CombineInstance> instances;
    for (Engine::MeshCollider* collider : collected) {
        // The local poses from the collider's object up to, not including, this object.
        Engine::Matrix4x4 matrix = Engine::Matrix4x4::identity;
        for (const Engine::Transform* link = collider->transform(); link && link != transform(); link = link->parent())
            matrix = Engine::Matrix4x4::TRS(link->localPosition(), link->localRotation(), link->localScale()) * matrix;
        instances.push_back({collider->sharedMesh.Get(), matrix});
        target.sharedMaterial = collider->sharedMaterial; // the last one wins
        collider->SetEnabled(false);
    }

    Engine::Mesh* combinedMesh = Engine::DataAsset::Create<Engine::Mesh>();
    combinedMesh->SetName(self->name() + " (combined)");
    combinedMesh->CombineMeshes(instances, true, true);
    // The collider takes the new mesh before the old one goes, so it never holds a dead mesh.
    Engine::Mesh* previous = mesh.Get();
    mesh = combinedMesh;
    target.sharedMesh = combinedMesh;
    target.smoothSphereCollisions = smoothSphereCollisions;
    if (previous)
        Engine::Object::Destroy(previous);
    // Enabled again, the world reads the new mesh.
    target.SetEnabled(false);
    target.SetEnabled(true);
}

} // namespace Qor::Physics
