#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <vector>

namespace Engine {

class Collider;
class Collider2D;
class Rigidbody;
class Rigidbody2D;
class SceneObject;

// Where two 3D colliders touch, in world space; the normal points from the other party
// towards the receiver (the way the receiver is pushed out).
struct ContactPoint {
    Vector3 point = Vector3::zero;
    Vector3 normal = Vector3::zero;
};

// One 3D contact as the receiving object sees it: the other party's collider and body,
// valid for the length of the delivery. The relative velocity is the other body's velocity
// minus the receiver's, as they met in the step; the points are empty in an exit.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr; // null when the other collider has no body
    Vector3 relativeVelocity = Vector3::zero;
    std::vector<ContactPoint> contacts{};
    // The other party's scene object, or null.
    SceneObject* sceneObject() const;
};

// Where two 2D colliders touch, in world space; the normal points from the other party
// towards the receiver (the way the receiver is pushed out).
struct ContactPoint2D {
    Vector2 point{0.0f, 0.0f};
    Vector2 normal{0.0f, 0.0f};
};

// One 2D contact, as above. The relative velocity is the other body's velocity minus the
// receiver's, as they met in the step; the points are empty in an exit.
struct Collision2D {
    Collider2D* collider = nullptr;
    Vector2 relativeVelocity{0.0f, 0.0f};
    Rigidbody2D* rigidbody = nullptr; // null when the other collider has no body
    std::vector<ContactPoint2D> contacts{};
    SceneObject* sceneObject() const;
};

} // namespace Engine
