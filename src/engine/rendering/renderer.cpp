#include "engine/rendering/renderer.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/bounds_transform.h"
#include "engine/rendering/mesh.h"

namespace Engine {

Bounds Renderer::bounds() const
{
    const auto* filter = sceneObject()->GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh)
        return Bounds(transform()->position(), Vector3::zero);
    return TransformBounds(filter->sharedMesh->bounds(), transform()->localToWorldMatrix());
}

} // namespace Engine
