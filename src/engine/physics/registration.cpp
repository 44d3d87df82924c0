/*
 * Describes the physics components, their helper structs and their enums to the reflection system,
 * so that code can find them and their fields by string. Each entry ties a text name to a C++
 * type, and each field name to a pointer to member, so reads and writes go straight to the
 * object's own storage. The block is a flat list with no state of its own, and nothing in the
 * program calls it by name. Fields are listed under the class named in the entry: isTrigger
 * appears under Collider and is not repeated for the box, sphere and mesh entries.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflection/registration.h"

// RTTR runs this block during static initialisation, before main, so it must not rely on a
// runtime, a scene or other globals being ready. The macro may be used once per source file.
// Renaming a C++ member breaks the build here, but changing a string compiles and silently breaks
// whoever looks it up, so keep the strings stable. A new public field stays unknown to reflection
// until it is added; the sleep flags and pending forces of Rigidbody have no entry. The constraint
// groups are named beside the single flags, FreezePosition being 2 + 4 + 8 = 14, while a mix such
// as 2 + 64 = 66 has no name.
RTTR_REGISTRATION
{
    using namespace Engine;
    using Engine::Reflection::Class;
    using Engine::Reflection::Enum;
    Class<Collider>("Engine.Collider")
        .Field("isTrigger", &Collider::isTrigger)
        .Field("sharedMaterial", &Collider::sharedMaterial);
    Class<BoxCollider>("Engine.BoxCollider").Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
    Class<SphereCollider>("Engine.SphereCollider")
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
    Class<MeshCollider>("Engine.MeshCollider")
        .Field("sharedMesh", &MeshCollider::sharedMesh)
        .Field("convex", &MeshCollider::convex)
        .Field("smoothSphereCollisions", &MeshCollider::smoothSphereCollisions);
    Class<PhysicMaterial>("Engine.PhysicMaterial")
        .Field("dynamicFriction", &PhysicMaterial::dynamicFriction)
        .Field("staticFriction", &PhysicMaterial::staticFriction)
        .Field("bounciness", &PhysicMaterial::bounciness);
    Class<CharacterController>("Engine.CharacterController")
        .Field("height", &CharacterController::height)
        .Field("radius", &CharacterController::radius)
        .Field("center", &CharacterController::center)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("minMoveDistance", &CharacterController::minMoveDistance);
    Class<Collider2D>("Engine.Collider2D").Field("isTrigger", &Collider2D::isTrigger);
    Class<BoxCollider2D>("Engine.BoxCollider2D")
        .Field("offset", &BoxCollider2D::offset)
        .Field("size", &BoxCollider2D::size);
    Class<CircleCollider2D>("Engine.CircleCollider2D")
        .Field("offset", &CircleCollider2D::offset)
        .Field("radius", &CircleCollider2D::radius);
    Enum<ForceMode>("Engine.ForceMode", {{"Force", ForceMode::Force},
                                         {"Impulse", ForceMode::Impulse},
                                         {"VelocityChange", ForceMode::VelocityChange},
                                         {"Acceleration", ForceMode::Acceleration}});
    Class<Rigidbody>("Engine.Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("velocity", &Rigidbody::velocity)
        .Field("angularVelocity", &Rigidbody::angularVelocity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("constraints", &Rigidbody::constraints);
    Enum<RigidbodyConstraints>("Engine.RigidbodyConstraints",
                               {{"None", RigidbodyConstraints::None},
                                {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
                                {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
                                {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
                                {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
                                {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
                                {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
                                {"FreezePosition", RigidbodyConstraints::FreezePosition},
                                {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
                                {"FreezeAll", RigidbodyConstraints::FreezeAll}});
    Class<SoftJointLimit>("Engine.SoftJointLimit")
        .Field("limit", &SoftJointLimit::limit)
        .Field("bounciness", &SoftJointLimit::bounciness)
        .Field("contactDistance", &SoftJointLimit::contactDistance);
    Class<CharacterJoint>("Engine.CharacterJoint")
        .Field("connectedBody", &CharacterJoint::connectedBody)
        .Field("anchor", &CharacterJoint::anchor)
        .Field("axis", &CharacterJoint::axis)
        .Field("swingAxis", &CharacterJoint::swingAxis)
        .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
        .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
        .Field("swing1Limit", &CharacterJoint::swing1Limit)
        .Field("swing2Limit", &CharacterJoint::swing2Limit)
        .Field("breakForce", &CharacterJoint::breakForce)
        .Field("breakTorque", &CharacterJoint::breakTorque);
    Enum<RigidbodyType2D>("Engine.RigidbodyType2D", {{"Dynamic", RigidbodyType2D::Dynamic},
                                                     {"Kinematic", RigidbodyType2D::Kinematic},
                                                     {"Static", RigidbodyType2D::Static}});
    Class<Rigidbody2D>("Engine.Rigidbody2D")
        .Field("bodyType", &Rigidbody2D::bodyType)
        .Field("mass", &Rigidbody2D::mass)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("velocity", &Rigidbody2D::velocity);
}
