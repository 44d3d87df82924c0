#pragma once

#include "engine/ui/layout_group.h"

namespace Engine {

// The shared part of the row and the column: children one after another along the main axis
// with `spacing` between them, each spanning the cross axis.
//
// With child control along an axis the group sets the children's sizes from their layout
// inputs (minimum, preferred, flexible); without it their own sizes stay and only their
// places are set. Force expand makes every child flexible (at least 1) along that axis.
// Along the main axis the children get their minimum sizes when the rectangle is at the
// total minimum, their preferred sizes at the total preferred, in between in proportion, and
// space beyond the preferred total goes to the flexible children by their flexible sizes;
// when no child is flexible, the block is placed by the child alignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    RTTR_ENABLE(LayoutGroup)
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float value) { SetProperty(spacing_, value); }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool value) { SetProperty(childForceExpandWidth_, value); }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool value) { SetProperty(childForceExpandHeight_, value); }
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool value) { SetProperty(childControlWidth_, value); }
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool value) { SetProperty(childControlHeight_, value); }

protected:
    // The group's inputs along the axis; `isVertical` tells which axis is the main one.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand) const;

    float spacing_ = 0.0f;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
};

} // namespace Engine
