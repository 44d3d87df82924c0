#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "foundation/singletons/cached_component.h"

namespace Qor::General {

// Holds its object at the world placement it had when it started: whatever moves it
// during a frame, it is back in place after the frame's late updates, before drawing.
class LockTransform : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    bool lockPosition = false;
    bool lockRotation = false;
    Engine::Vector3 startPosition;
    Engine::Quaternion startRotation;

    void Start() override;
    void LateUpdate() override;
};

} // namespace Qor::General
