#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Engine {

class Collider;
class Collider2D;
class Rigidbody;
class SceneObject;

// One 3D contact as the receiving object sees it: the other party's collider and body,
// valid for the length of the delivery.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr; // null when the other collider has no body
    Vector3 relativeVelocity = Vector3::zero;
    // The other party's scene object, or null.
    SceneObject* sceneObject() const;
};

// One 2D contact, as above.
struct Collision2D {
    Collider2D* collider = nullptr;
    Vector2 relativeVelocity{0.0f, 0.0f};
    SceneObject* sceneObject() const;
};

} // namespace Engine
