/*
 * Registers 3D colliders with the dynamics world and 2D ones with the 2D world as they are
 * enabled, and withdraws them when disabled. World boxes are computed from the current transform
 * on every call: boxes and meshes transform a local box, while spheres and circles scale a radius.
 * Touch queries are answered by the 2D world.
 */
#include "engine/physics/collider.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/bounds_transform.h"
#include "engine/physics/dynamics_world.h"
#include "engine/physics/physics_2d_world.h"
#include "engine/physics/pointer_events.h"

#include <algorithm>
#include <cmath>

namespace Engine {

int Collider::layer() const { return sceneObject()->layer(); }

void Collider::OnEnable()
{
    DynamicsWorld::Current().Add(*this);
    PointerEvents::Start();
}

void Collider::OnDisable() { DynamicsWorld::Current().Remove(*this); }

Bounds BoxCollider::bounds() const { return TransformBounds(Bounds(center, size), transform()->localToWorldMatrix()); }

Bounds SphereCollider::bounds() const
{
    const Vector3 scale = transform()->lossyScale();
    // The largest axis scale wins, as in the dynamics world: radius 0.5 under scale (1, -3, 2)
    // gives r = 1.5.
    const float r = radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return Bounds(transform()->TransformPoint(center), Vector3(r, r, r) * 2.0f);
}

Bounds MeshCollider::bounds() const
{
    const Mesh* mesh = sharedMesh.Get();
    if (!mesh)
        return Bounds(transform()->position(), Vector3::zero);
    return TransformBounds(mesh->bounds(), transform()->localToWorldMatrix());
}

void MeshCollider::OnEnable()
{
    // Without a new version, disabling and enabling between two syncs would leave the parts equal,
    // and the world would keep the shape built from the old mesh data.
    ++meshVersion_;
    Collider::OnEnable();
}

int Collider2D::layer() const { return sceneObject()->layer(); }

void Collider2D::OnEnable() { Physics2DWorld::Current().Add(*this); }

void Collider2D::OnDisable() { Physics2DWorld::Current().Remove(*this); }

bool Collider2D::IsTouching(const Collider2D* other) const
{
    return other && Physics2DWorld::Current().IsTouching(*this, *other);
}

bool Collider2D::IsTouchingLayers(int layerMask) const
{
    return Physics2DWorld::Current().IsTouchingLayers(*this, layerMask);
}

Bounds BoxCollider2D::bounds() const
{
    return TransformBounds(Bounds({offset.x, offset.y, 0.0f}, {size.x, size.y, 0.0f}),
                           transform()->localToWorldMatrix());
}

Bounds CircleCollider2D::bounds() const
{
    const Vector3 scale = transform()->lossyScale();
    // The z scale plays no part, since the circle is flat.
    const float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return Bounds(transform()->TransformPoint({offset.x, offset.y, 0.0f}), Vector3(r, r, 0.0f) * 2.0f);
}

} // namespace Engine
