#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace Engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// A 2D rigid body as state, simulated by the 2D world (Physics2DWorld) together with the
// enabled 2D colliders on its object and below it (down to the next body). Dynamic bodies
// are moved by the simulation; kinematic ones by their velocity and by code moving their
// transform; static ones only by code. The world reads the fields at each physics step and
// writes the pose (x, y and the turn about z) and the velocity back after it.
class Rigidbody2D : public Component {
    RTTR_ENABLE(Component)
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1.0f;         // of a dynamic body, spread over its colliders by their areas
    float gravityScale = 1.0f; // 0: no gravity
    Vector2 velocity{0.0f, 0.0f};

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic)
    {
        bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
    }

    // The simulation's state and the last physics step's contacts (Physics2DWorld); a body
    // that is not in the world (disabled) is neither awake nor touching anything.
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    bool IsTouching(const Collider2D* collider) const; // false for none
    bool IsTouchingLayers(int layerMask) const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
