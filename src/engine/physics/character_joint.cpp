/*
 * Keeps the joint registered with the current dynamics world for as long as it is enabled.
 */
#include "engine/physics/character_joint.h"

#include "engine/physics/dynamics_world.h"

namespace Engine {

void CharacterJoint::OnEnable() { DynamicsWorld::Current().Add(*this); }

void CharacterJoint::OnDisable() { DynamicsWorld::Current().Remove(*this); }

} // namespace Engine
