#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace Engine {

// A 3D rigid body as state: its velocities and whether it is moved by code (kinematic)
// instead of by the simulation.
class Rigidbody : public Component {
    RTTR_ENABLE(Component)
public:
    Vector3 velocity = Vector3::zero;
    Vector3 angularVelocity = Vector3::zero; // radians per second
    bool isKinematic = false;
};

} // namespace Engine
