/*
 * Marks the graphic's vertices dirty when an effect goes on or off; an object with no graphic is
 * left alone.
 */
#include "engine/ui/base_mesh_effect.h"

#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"

namespace Engine {

Graphic* BaseMeshEffect::graphic() const { return sceneObject()->GetComponent<Graphic>(); }

void BaseMeshEffect::OnEnable()
{
    if (Graphic* target = graphic())
        target->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable()
{
    if (Graphic* target = graphic())
        target->SetVerticesDirty();
}

} // namespace Engine
