/*
 * Records the world pose once in Start and writes it back in LateUpdate.
 */
#include "foundation/general/lock_transform.h"

#include "engine/core/transform.h"

namespace Qor::General {

void LockTransform::Start()
{
    // Captured whatever the flags say, so a lock switched on later returns to this pose.
    startRotation = cachedTransform()->rotation();
    startPosition = cachedTransform()->position();
}

void LockTransform::LateUpdate()
{
    if (lockPosition)
        cachedTransform()->SetPosition(startPosition);
    if (lockRotation)
        cachedTransform()->SetRotation(startRotation);
}

} // namespace Qor::General
