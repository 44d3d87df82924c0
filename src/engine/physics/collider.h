#pragma once

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/physic_material.h"
#include "engine/rendering/mesh.h"

#include <cstdint>

namespace Engine {

// A 3D collision shape. Gameplay code reaches every shape through this base: the enabled
// flag (Component), the trigger flag, the world bounds and the object's layer. A physics
// backend reads the concrete shapes.
class Collider : public Component {
    RTTR_ENABLE(Component)
public:
    bool isTrigger = false;
    Handle<PhysicMaterial> sharedMaterial; // none: the world's default surface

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

// A shape made of a mesh's triangles. Without a body, or on a kinematic one, it is the
// triangle mesh itself; a dynamic body cannot carry a non-convex mesh, so it takes the
// mesh's convex hull (and the world warns once). The world reads the mesh when the collider
// is enabled: a mesh changed later counts once the collider is enabled again.
class MeshCollider : public Collider {
    RTTR_ENABLE(Collider)
public:
    Handle<Mesh> sharedMesh;
    bool convex = false;                  // use the convex hull in every case
    bool smoothSphereCollisions = false;  // kept for the authored data; Bullet's contacts are unchanged

    Bounds bounds() const override;
    // Counts the enables, so the world knows when to read the mesh again.
    std::uint64_t meshVersion() const { return meshVersion_; }
    void OnEnable() override;

private:
    std::uint64_t meshVersion_ = 0;
};

// A 2D collision shape in the object's x-y plane.
class Collider2D : public Component {
    RTTR_ENABLE(Component)
public:
    bool isTrigger = false;

    // The world-space box around the shape; flat in z.
    virtual Bounds bounds() const = 0;
    int layer() const;
    // The last physics step's contacts, triggers included (Physics2DWorld).
    bool IsTouching(const Collider2D* other) const; // false for none
    bool IsTouchingLayers(int layerMask) const;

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
