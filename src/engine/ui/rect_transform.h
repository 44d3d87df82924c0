#pragma once

#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/driven_transform_properties.h"

#include <array>
#include <string>

namespace Engine {

class Object;

// The transform of a UI object: a rectangle placed in its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle (min and max corner); the pivot is the
// fraction of the own rectangle that the local position stands on. The size is the size of
// the anchored part of the parent plus the size delta; the anchored position is the pivot's
// offset from the point between the anchors that the pivot picks:
//   size          = (anchorMax - anchorMin) * parentSize + sizeDelta
//   localPosition = parentMin + lerp(anchorMin, anchorMax, pivot) * parentSize + anchoredPosition
// A parent that is no rect transform counts as an empty rectangle at its origin.
//
// Anchors, pivot, anchored position and size delta are what the rectangle keeps: changing
// one keeps the others, and a change of the parent's rectangle moves and stretches the
// children as their anchors say, so their anchored positions stay. The local position is
// the transform's own (set through the Transform interface too, the anchored position
// follows); a new parent keeps the anchored position, unless the world pose is kept.
class RectTransform : public Transform {
    RTTR_ENABLE(Transform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // An active root UI object (under `parent` when given) whose transform is a rect transform.
    static RectTransform* CreateObject(std::string name, Transform* parent = nullptr);

    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value);
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value);
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value); // by value: one type with the getter, for reflection
    // The anchored position with the local position's z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value);
    // The distances from the anchor corners to the rectangle's lower left and upper right
    // corners; setting one moves that corner only.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // The rectangle in the object's own space: the pivot at the origin.
    Rect rect() const;
    // The rectangle's corners, lower left first, then clockwise (upper left, upper right,
    // lower right), in the object's own space or in the world.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // Gives the rectangle this size along the axis by the size delta, anchors unchanged.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Which of the properties a layout (or a canvas) drives, and which object drives them;
    // kept by a DrivenRectTransformTracker.
    DrivenTransformProperties drivenProperties() const { return drivenProperties_; }
    Object* drivenByObject() const { return drivenBy_.Get(); }

protected:
    void ParentChanged() override;

private:
    friend class DrivenRectTransformTracker;

    // The parent's rectangle in the parent's space, as the children are placed in it.
    Rect ParentRectNow() const;
    Vector2 AnchorReference() const;
    // Puts the pivot at the anchored position, then places the children again when the
    // rectangle changed from `before`.
    void Place(const Vector2& anchored, const Rect& before);
    // Each rect transform below whose parent's rectangle changed takes the new one, keeping
    // its anchored position.
    void PlaceChildren() const;
    // Tells the object's components that the rectangle changed.
    void NotifyDimensionsChanged() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};
    // The parent's rectangle the local position was last placed in. It is the parent's
    // current rectangle between calls.
    Rect parentRect_;
    bool placed_ = false; // false until the rect transform took its object's place

    Handle<Object> drivenBy_;
    DrivenTransformProperties drivenProperties_ = DrivenTransformProperties::None;
};

} // namespace Engine
