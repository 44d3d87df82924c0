/*
 * Derives world matrices, rotations and scales from local values, on demand. Local setters mark
 * the transform and its descendants stale, and UpdateWorld recomputes the stale part of the parent
 * chain when a world value is read. World setters convert through the parent and end in the local
 * setters, so invalidation has one path. The hierarchy itself belongs to the scene objects, which
 * parent, root, GetChild and SetParent consult.
 */
#include "engine/core/transform.h"

#include "engine/core/scene_object.h"

#include <vector>

namespace Engine {

Transform* Transform::parent() const
{
    SceneObject* owner = sceneObject();
    return owner && owner->parent() ? owner->parent()->transform() : nullptr;
}

Transform* Transform::root() const
{
    SceneObject* owner = sceneObject();
    return owner ? owner->root()->transform() : nullptr;
}

int Transform::childCount() const { return sceneObject() ? sceneObject()->childCount() : 0; }

Transform* Transform::GetChild(int index) const
{
    SceneObject* child = sceneObject() ? sceneObject()->GetChild(index) : nullptr;
    return child ? child->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    if (SceneObject* owner = sceneObject())
        owner->SetParent(newParent ? newParent->sceneObject() : nullptr, worldPositionStays);
}

void Transform::SetLocalPosition(const Vector3& p)
{
    localPosition_ = p;
    InvalidateWorld();
}

void Transform::SetLocalRotation(const Quaternion& q)
{
    // Repeated products drift away from unit length. SetRotation and both Rotate forms end here,
    // so their results are normalized too.
    localRotation_ = q.Normalized();
    InvalidateWorld();
}

void Transform::SetLocalScale(const Vector3& s)
{
    localScale_ = s;
    InvalidateWorld();
}

void Transform::InvalidateWorld()
{
    // Relies on the rule that everything below a stale transform is stale as well. UpdateWorld
    // keeps the rule by refreshing ancestors before descendants; code that marks a single
    // transform fresh or stale would break it.
    if (worldStale_)
        return;
    worldStale_ = true;
    const SceneObject* top = sceneObject();
    if (!top)
        return;
    const SceneObject* node = top->NextInSubtree(*top, true);
    while (node) {
        Transform* t = node->transform_;
        // The walk goes below a node only if it was fresh. In a chain A, B, C with B already
        // stale, a change to A visits B and skips C, which makes repeated changes cheap.
        const bool wasFresh = t && !t->worldStale_;
        if (t)
            t->worldStale_ = true;
        node = node->NextInSubtree(*top, wasFresh);
    }
}

void Transform::UpdateWorld() const
{
    if (!worldStale_)
        return;
    // Kept per thread so that its capacity is reused instead of allocated on each update.
    thread_local std::vector<const Transform*> chain;
    chain.clear();
    for (const Transform* t = this; t && t->worldStale_; t = t->parent())
        chain.push_back(t);
    // Parents come first, since a child multiplies by its parent's finished values. If C and its
    // parent B are stale and B's parent A is fresh, the chain is {C, B}: B is computed from A,
    // then C from B.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform& t = **it;
        const Matrix4x4 local = Matrix4x4::TRS(t.localPosition_, t.localRotation_, t.localScale_);
        if (const Transform* p = t.parent()) {
            t.localToWorld_ = p->localToWorld_ * local;
            t.worldRotation_ = p->worldRotation_ * t.localRotation_;
            // Multiplied per axis, without regard to rotation: a parent scale of (2, 1, 1) and a
            // local one of (3, 1, 1) give (6, 1, 1). Under a rotated child with an uneven parent
            // scale this is an approximation, and the matrix holds the exact result.
            t.lossyScale_ = Vector3::Scale(p->lossyScale_, t.localScale_);
        } else {
            t.localToWorld_ = local;
            t.worldRotation_ = t.localRotation_;
            t.lossyScale_ = t.localScale_;
        }
        t.worldStale_ = false;
    }
}

Matrix4x4 Transform::localToWorldMatrix() const
{
    UpdateWorld();
    return localToWorld_;
}

// The inverse isn't cached, so each call computes it again, and so do InverseTransformPoint and
// InverseTransformVector.
Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

Vector3 Transform::position() const
{
    // Only the parent's matrix is needed, so reading the position of an object that has just moved
    // doesn't recompute its own matrix.
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world)
{
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const
{
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& world)
{
    const Transform* p = parent();
    // World rotation is parent times local, so local is the parent's inverse times world, in that
    // order.
    SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * world : world);
}

Vector3 Transform::lossyScale() const
{
    UpdateWorld();
    return lossyScale_;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q)
{
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }

Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }

Vector3 Transform::TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }

Vector3 Transform::InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

void Transform::Translate(const Vector3& translation, Space relativeTo)
{
    if (relativeTo == Space::World)
        SetPosition(position() + translation);
    else
        SetPosition(position() + TransformDirection(translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo)
{
    const Quaternion delta = Quaternion::Euler(eulers.x, eulers.y, eulers.z);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    // The axis and angle form follows the same rule.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * delta);
    else
        SetRotation(delta * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo)
{
    if (relativeTo == Space::Self)
        SetRotation(rotation() * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle)
{
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    // The offset from the point is rotated and added back: around the origin, 180 degrees about y
    // takes (1, 0, 0) to (-1, 0, 0). The object then turns by the same q, so it keeps its facing
    // relative to the point.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp)
{
    const Vector3 direction = worldPosition - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is left as it is.
    if (direction.SqrMagnitude() < 1e-12f)
        return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

} // namespace Engine
