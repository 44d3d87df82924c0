#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/physics/soft_joint_limit.h"

#include <limits>

namespace Engine {

class Rigidbody;

// Ties the rigid body on its object to a connected body, or to the world without one, at an
// anchor, as a ball joint whose turn is bounded: a twist about `axis` between the low and
// the high twist limit, and a swing of the axis away from its rest direction, at most
// swing1Limit about `swingAxis` and swing2Limit about the third axis (axis × swingAxis).
// Angles are degrees; the twist is the turn of this body relative to the connected one,
// counted by the right hand about `axis`.
//
// The pose in which the dynamics world first joins the two bodies is the joint's rest pose;
// it is taken again when the anchor, an axis or the connected body changes. The two bodies
// do not collide with each other. The joint holds only while both bodies are in the world;
// it waits for a connected body that is not (yet).
//
// A joint whose force or torque in a physics step exceeds breakForce or breakTorque breaks:
// it lets go and destroys itself.
class CharacterJoint : public Component {
    RTTR_ENABLE(Component)
public:
    Handle<Rigidbody> connectedBody;  // none: the world
    Vector3 anchor = Vector3::zero;   // in the object's local space
    Vector3 axis{1.0f, 0.0f, 0.0f};   // the twist axis, local
    Vector3 swingAxis{0.0f, 1.0f, 0.0f}; // local; made normal to axis
    SoftJointLimit lowTwistLimit{-20.0f};
    SoftJointLimit highTwistLimit{70.0f};
    SoftJointLimit swing1Limit{40.0f};
    SoftJointLimit swing2Limit{40.0f};
    float breakForce = std::numeric_limits<float>::infinity();  // newtons
    float breakTorque = std::numeric_limits<float>::infinity(); // newton-metres

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
