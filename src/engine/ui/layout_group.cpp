/*
 * Provides what concrete layout groups share: gathering the children, storing size totals per axis
 * and placing children. A rebuild begins with CalculateLayoutInputHorizontal, which refreshes the
 * child list and clears the tracker. Derived groups store their totals through
 * SetLayoutInputForAxis, which the size getters then report, and position children with
 * GetStartOffset and SetChildAlongAxis. Axis 0 is horizontal; the vertical axis is measured
 * downward from the top.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/scene_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"


namespace Engine {
namespace {

// Left out when its enabled layout elements all say so.
bool IgnoresLayout(const SceneObject& object)
{
    // Stays false for a child without active layout elements, so such a child is laid out.
    bool ignored = false;
    for (const LayoutElement* element : object.GetComponents<LayoutElement>()) {
        if (!element->isActiveAndEnabled() || element->IsDestroyRequested())
            continue;
        // One active element that does not ignore layout is enough to keep the child in, whatever
        // the others say.
        if (!element->ignoreLayout())
            return false;
        ignored = true;
    }
    return ignored;
}

} // namespace

std::vector<RectTransform*> LayoutGroup::CollectChildren() const
{
    std::vector<RectTransform*> children;
    if (const RectTransform* own = rectTransform())
        for (SceneObject* child : own->sceneObject()->children())
            if (auto* rect = dynamic_cast<RectTransform*>(child->transform());
                rect && child->activeInHierarchy() && !IgnoresLayout(*child))
                children.push_back(rect);
    return children;
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    // The list is a snapshot: children added or hidden later count from the next rebuild. It is
    // empty without a rect transform.
    rectChildren_ = CollectChildren();
    tracker().Clear();
}

void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }

void LayoutGroup::OnRectTransformDimensionsChange() { SetDirty(); }

float LayoutGroup::GetTotalMinSize(int axis) const { return LayoutUtility::Along(totalMin_, axis); }
float LayoutGroup::GetTotalPreferredSize(int axis) const { return LayoutUtility::Along(totalPreferred_, axis); }
float LayoutGroup::GetTotalFlexibleSize(int axis) const { return LayoutUtility::Along(totalFlexible_, axis); }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    LayoutUtility::SetAlong(totalMin_, axis, totalMin);
    LayoutUtility::SetAlong(totalPreferred_, axis, totalPreferred);
    LayoutUtility::SetAlong(totalFlexible_, axis, totalFlexible);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const RectTransform* own = rectTransform();
    const float available = own ? LayoutUtility::Along(own->rect().size(), axis) : 0.0f;
    // In a width of 200 with padding 10 on both sides, a block of 100 leaves 80; centred, it
    // starts at 10 + 80 * 0.5 = 50. When the block is too long the surplus is negative, so a
    // centred block sticks out equally past both paddings.
    const float surplus = available - (requiredSpaceWithoutPadding + padding);
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    // This relies on the anchor values running row by row, three to a row: 5 gives 5 % 3 = 2, so
    // 1.0 across, and 5 / 3 = 1, so 0.5 down.
    const int anchor = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

// A null size tells Place to keep the child's size and not record it as driven.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) { Place(child, axis, pos, nullptr); }

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size)
{
    Place(child, axis, pos, &size);
}

void LayoutGroup::Place(RectTransform* child, int axis, float pos, const float* size)
{
    // The collected children are plain pointers, so one that is no longer alive is skipped.
    if (!Engine::IsAlive(child))
        return;
    // The anchors are recorded in either pass because both of their coordinates are set below;
    // position and size are recorded for the given axis only.
    DrivenTransformProperties driven = DrivenTransformProperties::Anchors |
                                       (axis == 0 ? DrivenTransformProperties::AnchoredPositionX
                                                  : DrivenTransformProperties::AnchoredPositionY);
    if (size)
        driven = driven | (axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    tracker().Add(this, child, driven);

    // With both anchors on one point, sizeDelta is the child's size itself, which the length below
    // relies on.
    child->SetAnchorMin({0.0f, 1.0f});
    child->SetAnchorMax({0.0f, 1.0f});
    Vector2 sizeDelta = child->sizeDelta();
    if (size) {
        LayoutUtility::SetAlong(sizeDelta, axis, *size);
        child->SetSizeDelta(sizeDelta);
    }
    const float length = LayoutUtility::Along(sizeDelta, axis);
    const float pivot = LayoutUtility::Along(child->pivot(), axis);
    Vector2 anchored = child->anchoredPosition();
    // The anchored position is that of the pivot, with y pointing up, so distances from the top
    // are negated. For pos 10, length 40 and pivot 0.25, x is 10 + 10 = 20 and y is -10 - 30 =
    // -40.
    LayoutUtility::SetAlong(anchored, axis, axis == 0 ? pos + length * pivot : -pos - length * (1.0f - pivot));
    child->SetAnchoredPosition(anchored);
}

} // namespace Engine
