#pragma once

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Engine {

// A 3D collision shape. Gameplay code reaches every shape through this base: the enabled
// flag (Component), the trigger flag, the world bounds and the object's layer. A physics
// backend reads the concrete shapes.
class Collider : public Component {
    RTTR_ENABLE(Component)
public:
    bool isTrigger = false;

    // The world-space box around the shape.
    virtual Bounds bounds() const = 0;
    int layer() const;

    // An enabled collider on an active object takes part in the runtime's dynamics world
    // (dynamics_world.h); it is also what the pointer picks: the first one enabled starts
    // the picking.
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
    RTTR_ENABLE(Collider)
public:
    Vector3 center = Vector3::zero;
    Vector3 size = Vector3::one;

    Bounds bounds() const override;
};

class SphereCollider : public Collider {
    RTTR_ENABLE(Collider)
public:
    Vector3 center = Vector3::zero;
    float radius = 0.5f;

    Bounds bounds() const override;
};

// A 2D collision shape in the object's x-y plane.
class Collider2D : public Component {
    RTTR_ENABLE(Component)
public:
    bool isTrigger = false;

    // The world-space box around the shape; flat in z.
    virtual Bounds bounds() const = 0;
    int layer() const;

    // Enabled colliders take part in the 2D world (Physics2DWorld).
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
    RTTR_ENABLE(Collider2D)
public:
    Vector2 offset{0.0f, 0.0f};
    Vector2 size{1.0f, 1.0f};

    Bounds bounds() const override;
};

class CircleCollider2D : public Collider2D {
    RTTR_ENABLE(Collider2D)
public:
    Vector2 offset{0.0f, 0.0f};
    float radius = 0.5f;

    Bounds bounds() const override;
};

} // namespace Engine
