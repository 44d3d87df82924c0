/*
 * Reaches the other party's object through its collider, which can be null in an exit once
 * destroyed.
 */
#include "engine/physics/collision.h"

#include "engine/physics/collider.h"

namespace Engine {

SceneObject* Collision::sceneObject() const { return collider ? collider->sceneObject() : nullptr; }

SceneObject* Collision2D::sceneObject() const { return collider ? collider->sceneObject() : nullptr; }

} // namespace Engine
