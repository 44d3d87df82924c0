#include "engine/physics/rigidbody_2d.h"

#include "engine/physics/physics_2d_world.h"

namespace Engine {

void Rigidbody2D::OnEnable() { Physics2DWorld::Current().Add(*this); }

void Rigidbody2D::OnDisable() { Physics2DWorld::Current().Remove(*this); }

} // namespace Engine
