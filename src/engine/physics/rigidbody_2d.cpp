/*
 * Forwards the body's enabling, disabling and contact queries to the current 2D world, which holds
 * the simulation state; nothing is cached here.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_2d_world.h"

namespace Engine {

void Rigidbody2D::OnEnable() { Physics2DWorld::Current().Add(*this); }

void Rigidbody2D::OnDisable() { Physics2DWorld::Current().Remove(*this); }

bool Rigidbody2D::IsAwake() const { return Physics2DWorld::Current().IsAwake(*this); }

bool Rigidbody2D::IsTouching(const Collider2D* collider) const
{
    // The null test comes first because the world takes a reference.
    return collider && Physics2DWorld::Current().IsTouching(*this, *collider);
}

bool Rigidbody2D::IsTouchingLayers(int layerMask) const
{
    return Physics2DWorld::Current().IsTouchingLayers(*this, layerMask);
}

} // namespace Engine
