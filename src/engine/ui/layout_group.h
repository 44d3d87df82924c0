#pragma once

#include "engine/math/vector2.h"
#include "engine/text/text_generator_settings.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/layout_element_interface.h"
#include "engine/ui/layout_rect_offset.h"

#include <vector>

namespace Engine {

// A layout controller that sizes and places its object's children, and reports the size
// they need as its own layout input. The children it lays out are the rect transforms below
// the object, in child order, active in the hierarchy and not ignoring layout; it collects
// them in CalculateLayoutInputHorizontal, the first step of each rebuild. Children are
// placed from the upper left corner of its rectangle inside the padding; the child
// alignment places the block of children in space left over.
//
// Every layout step is virtual: derived layouts override the inputs, the placing, or both.
//
// A child added, removed, moved among its siblings, shown or hidden, or a new size from
// outside marks the group's layout, so the change is laid out in that frame's render phase.
class LayoutGroup : public LayoutController, public ILayoutElement {
    RTTR_ENABLE(LayoutController)
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& value) { SetProperty(padding_, value); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor value) { SetProperty(childAlignment_, value); }

    // Collects the children and releases what the group drove; derived groups call it first.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;

    float minWidth() const override { return totalMin_.x; }
    float preferredWidth() const override { return totalPreferred_.x; }
    float flexibleWidth() const override { return totalFlexible_.x; }
    float minHeight() const override { return totalMin_.y; }
    float preferredHeight() const override { return totalPreferred_.y; }
    float flexibleHeight() const override { return totalFlexible_.y; }
    int layoutPriority() const override { return 0; }

    // The children of the current rebuild.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    // A child added, removed, moved or switched, or a new own size, is laid out again.
    void OnTransformChildrenChanged() override;
    void OnRectTransformDimensionsChange() override;

protected:
    float GetTotalMinSize(int axis) const;
    float GetTotalPreferredSize(int axis) const;
    float GetTotalFlexibleSize(int axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);

    // Where a block of children this long (padding left out) starts along the axis, from
    // the left or the top edge, as the alignment places it.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0 at the left or top, 0.5 in the middle, 1 at the right or bottom.
    float GetAlignmentOnAxis(int axis) const;

    // Places the child at `pos` from the left (axis 0) or the top (axis 1) of this rectangle,
    // anchored to its upper left corner, keeping the child's size, or giving it `size`.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);

private:
    void Place(RectTransform* child, int axis, float pos, const float* size);
    // The children that take part in the layout now.
    std::vector<RectTransform*> CollectChildren() const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    Vector2 totalMin_;
    Vector2 totalPreferred_;
    Vector2 totalFlexible_;
};

} // namespace Engine
