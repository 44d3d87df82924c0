/*
 * Derives a UI rectangle and its local position from anchors, pivot and size delta, measured
 * against a cached copy of the parent's rectangle. Neither the size nor the anchored position is
 * stored; both are computed from parentRect_ and the local position when asked for. The anchor,
 * pivot, size and offset setters therefore read the old anchored position and rectangle before
 * they change a field, then pass both to Place. Place restores the position and, if the rectangle
 * changed, notifies the components and walks down the children.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/component_events.h"
#include "engine/core/scene_object.h"

#include <vector>

namespace Engine {
namespace {

// Each axis has its own t, and nothing clamps it, so a pivot outside 0 to 1 extrapolates beyond
// the anchors.
Vector2 Lerp(const Vector2& a, const Vector2& b, const Vector2& t)
{
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

} // namespace

RectTransform* RectTransform::CreateObject(std::string name, Transform* parent)
{
    SceneObject* object = SceneObject::Create(std::move(name), nullptr, false);
    auto* rect = object->AddComponent<RectTransform>();
    if (parent)
        object->SetParent(parent->sceneObject(), false);
    // Switched on only after the rect transform and the parent are in place. The rect is tested
    // again afterwards, so a caller gets null if it did not survive activation.
    object->SetActive(true);
    return Engine::IsAlive(rect) ? rect : nullptr;
}

Rect RectTransform::ParentRectNow() const
{
    // The cast gives null both for a root and for a plain parent transform, so both yield the
    // default Rect.
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    return parentRect ? parentRect->rect() : Rect();
}

Vector2 RectTransform::AnchorReference() const
{
    const Vector2 size = parentRect_.size();
    // With a parent from x = -100, 200 wide, anchors 0 and 1 and pivot 0.25, the reference is -100
    // + 0.25 * 200 = -50.
    return parentRect_.min() + Vector2::Scale(Lerp(anchorMin_, anchorMax_, pivot_), size);
}

Rect RectTransform::rect() const
{
    // Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give 180; pivot 0.5 then puts
    // the left edge at -90.
    const Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, parentRect_.size()) + sizeDelta_;
    return {-Vector2::Scale(pivot_, size), size};
}

Vector2 RectTransform::anchoredPosition() const
{
    const Vector3& local = localPosition();
    return Vector2{local.x, local.y} - AnchorReference();
}

// The current rectangle serves as `before`, so Place sees no change and leaves the children alone.
void RectTransform::SetAnchoredPosition(Vector2 value) { Place(value, rect()); }

Vector3 RectTransform::anchoredPosition3D() const
{
    const Vector2 anchored = anchoredPosition();
    return {anchored.x, anchored.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value)
{
    const Vector2 reference = AnchorReference();
    SetLocalPosition({reference.x + value.x, reference.y + value.y, value.z});
}

void RectTransform::SetAnchorMin(const Vector2& value)
{
    const Vector2 anchored = anchoredPosition();
    const Rect before = rect();
    anchorMin_ = value;
    Place(anchored, before);
}

void RectTransform::SetAnchorMax(const Vector2& value)
{
    const Vector2 anchored = anchoredPosition();
    const Rect before = rect();
    anchorMax_ = value;
    Place(anchored, before);
}

void RectTransform::SetPivot(const Vector2& value)
{
    const Vector2 anchored = anchoredPosition();
    const Rect before = rect();
    // The size stays but the rectangle shifts about the origin: at width 100, going from pivot 0.5
    // to 0 moves its left edge from -50 to 0, so the children are placed again.
    pivot_ = value;
    Place(anchored, before);
}

void RectTransform::SetSizeDelta(const Vector2& value)
{
    const Vector2 anchored = anchoredPosition();
    const Rect before = rect();
    sizeDelta_ = value;
    Place(anchored, before);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const
{
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& value)
{
    // The lower left corner moves by the change; the upper right one stays.
    const Vector2 change = value - offsetMin();
    // The pivot takes only its share of the change. From anchored 10, size delta 100 and pivot 0.5
    // (offsets -40 and 60), setting -20 gives anchored 20 and size delta 80, so the upper offset
    // is still 20 + 40 = 60.
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(change, Vector2::one - pivot_);
    const Rect before = rect();
    sizeDelta_ = sizeDelta_ - change;
    Place(anchored, before);
}

void RectTransform::SetOffsetMax(const Vector2& value)
{
    const Vector2 change = value - offsetMax();
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(change, pivot_);
    const Rect before = rect();
    sizeDelta_ = sizeDelta_ + change;
    Place(anchored, before);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    // Solves the size formula for the delta: 150 wanted in a parent 200 wide with anchors 0 and 1
    // needs 150 - 200 = -50.
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal)
        delta.x = size - parentRect_.width * (anchorMax_.x - anchorMin_.x);
    else
        delta.y = size - parentRect_.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4 toWorld = localToWorldMatrix();
    for (Vector3& corner : corners)
        corner = toWorld.MultiplyPoint3x4(corner);
    return corners;
}

void RectTransform::Place(const Vector2& anchored, const Rect& before)
{
    const Vector2 reference = AnchorReference();
    const Vector3& local = localPosition();
    if (local.x != reference.x + anchored.x || local.y != reference.y + anchored.y)
        SetLocalPosition({reference.x + anchored.x, reference.y + anchored.y, local.z});
    if (rect() == before)
        return;
    // The hooks run before the children are placed, so the children still hold the old parent
    // rectangle at that point.
    NotifyDimensionsChanged();
    PlaceChildren();
}

void RectTransform::NotifyDimensionsChanged() const
{
    if (SceneObject* owner = sceneObject())
        DeliverHook(*owner, &Component::OnRectTransformDimensionsChange);
}

void RectTransform::ParentChanged()
{
    if (!placed_) {
        // Taking over from the object's plain transform: its local position stays.
        placed_ = true;
        parentRect_ = ParentRectNow();
        return;
    }
    // Must be read before parentRect_ is replaced, since the anchored position is measured against
    // the old parent until then.
    const Vector2 anchored = anchoredPosition();
    const Rect before = rect();
    parentRect_ = ParentRectNow();
    Place(anchored, before);
}

void RectTransform::PlaceChildren() const
{
    // A work list instead of recursion: hierarchies of any depth are walked the same way.
    std::vector<const RectTransform*> changed{this};
    while (!changed.empty()) {
        const RectTransform* parentRect = changed.back();
        changed.pop_back();
        const Rect inside = parentRect->rect();
        SceneObject* owner = parentRect->sceneObject();
        if (!owner)
            continue;
        for (SceneObject* child : owner->children()) {
            auto* rectChild = dynamic_cast<RectTransform*>(child->transform());
            if (!rectChild)
                continue;
            const Vector2 anchored = rectChild->anchoredPosition();
            const Rect before = rectChild->rect();
            rectChild->parentRect_ = inside;
            const Vector2 reference = rectChild->AnchorReference();
            const Vector3& local = rectChild->localPosition();
            // Set directly instead of through Place, which would start a nested walk of the
            // child's own children.
            rectChild->SetLocalPosition({reference.x + anchored.x, reference.y + anchored.y, local.z});
            // A child with equal anchors keeps its size when the parent grows, so the walk ends
            // there; a stretched one is queued and passes the change on.
            if (!(rectChild->rect() == before)) {
                rectChild->NotifyDimensionsChanged();
                changed.push_back(rectChild);
            }
        }
    }
}

} // namespace Engine
