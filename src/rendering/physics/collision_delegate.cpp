/*
 * Filters collision reports by the other object's layer, then by its tag, and invokes the
 * subscribers of the matching event.
 */
#include "rendering/physics/collision_delegate.h"

#include "engine/core/scene_object.h"
#include "foundation/utilities/layer_mask_utility.h"

namespace Qor::Physics {

bool CollisionDelegate::Accepts(const Engine::SceneObject* other) const
{
    if (!other)
        return false;
    if (targetLayerMask != 0 && Utilities::LayerMaskUtility::ContainsLayer(targetLayerMask, other->layer()))
        return true;
    return !targetTag.empty() && other->CompareTag(targetTag);
}

void CollisionDelegate::Raise(const CollisionDel& event, const Engine::Collision& collision) const
{
    // The filter is skipped when nobody has subscribed; Accepts turns down a collision that has no
    // object.
    if (!event.Empty() && Accepts(collision.sceneObject()))
        event.Invoke(collision);
}

} // namespace Qor::Physics
