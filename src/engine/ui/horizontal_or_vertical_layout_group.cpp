/*
 * Does the arithmetic of rows and columns. CalcAlongAxis combines the children's sizes into the
 * group's minimum, preferred and flexible totals; SetChildrenAlongAxis later compares those totals
 * with the actual rectangle and hands out the space, so it must run after the totals for its axis
 * are up to date. Both get each child's sizes from GetChildSizes with the same flags, which keeps
 * the shares in step with the totals.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include "engine/math/mathf.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace Engine {

HorizontalOrVerticalLayoutGroup::ChildSizes
HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                bool forceExpand) const
{
    ChildSizes sizes;
    if (controlSize) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // An uncontrolled child counts with its own size as both minimum and preferred, so its
        // share can't shrink; force expand can still give it a larger cell.
        sizes.min = LayoutUtility::Along(child.sizeDelta(), axis);
        sizes.preferred = sizes.min;
    }
    if (forceExpand)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;

    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True for the cross axis: axis 1 of a row or axis 0 of a column.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (const RectTransform* child : rectChildren()) {
        const ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
        if (alongOtherAxis) {
            totalMin = std::max(sizes.min + combinedPadding, totalMin);
            totalPreferred = std::max(sizes.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + spacing_;
            totalPreferred += sizes.preferred + spacing_;
            totalFlexible += sizes.flexible;
        }
    }
    // Each child added a spacing, but the last has no gap after it: three children of 50 with
    // spacing 10 come to 180, less 10. An empty group added none.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // A child may report a preferred size below its minimum; the total must not, as the
    // interpolation in SetChildrenAlongAxis runs from minimum to preferred.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    const RectTransform* own = rectTransform();
    if (!own)
        return;
    const float size = LayoutUtility::Along(own->rect().size(), axis);
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());

    const bool alongOtherAxis = isVertical != (axis == 1);
    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : rectChildren()) {
            const ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
            // A flexible child fills the inner size; any other keeps to its preferred size.
            const float required =
                Mathf::Clamp(innerSize, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is shifted inside its share: 200 of room, a child
                // of 100 and alignment 0.5 give an offset of 50.
                const float offsetInCell = (required - LayoutUtility::Along(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0.0f;
    // Surplus is split by flexible size: a size of 400 with 300 preferred and flexible sizes 1 and
    // 3 gives a multiplier of 25, so the children grow by 25 and 75. With no flexible child the
    // whole block is aligned instead, its padding taken off the total first.
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        else if (GetTotalFlexibleSize(axis) > 0.0f)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0.0f;
    // The test avoids dividing by zero when minimum and preferred agree. With totals 100 and 200,
    // a size of 150 gives 0.5; below 100 it stays 0, so children keep their minimum and run past
    // the rectangle.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp =
            Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));

    for (RectTransform* child : rectChildren()) {
        const ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
        float childSize = Mathf::LerpUnclamped(sizes.min, sizes.preferred, minMaxLerp);
        childSize += sizes.flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - LayoutUtility::Along(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the share, not the child's own size, so an uncontrolled child still takes up
        // its whole cell.
        pos += childSize + spacing_;
    }
}

} // namespace Engine
