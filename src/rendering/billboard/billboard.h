#pragma once

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "foundation/singletons/cached_component.h"

namespace Qor::Rendering {

// Turns its object towards the main camera or another target after every frame, with a
// chosen up axis and an optional lock to one axis of rotation.
class Billboard : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    enum class Axis { Up = 0, Down = 1, Left = 2, Right = 3, Forward = 4, Back = 5 };
    // The look point keeps the object's own coordinate on that axis.
    enum class Constrain { None = 0, X = 1, Y = 2, Z = 3 };

    Engine::Handle<Engine::Transform> target;
    bool alwaysUseMain = true;  // the main camera, whatever the target
    bool flipForward = false;   // face away from the target
    bool applyTargetUp = true;  // the up axis turns with the target
    Axis axis = Axis::Up;
    Constrain constrain = Constrain::None;

    static Engine::Vector3 AxisVector(Axis axis);

    void LateUpdate() override;
};

} // namespace Qor::Rendering
