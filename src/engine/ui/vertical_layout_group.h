/*
 * Stacks its children in a column by passing each layout step to the shared base code with the
 * axis, 0 for horizontal or 1 for vertical, and true for a vertical stack.
 */
#pragma once

#include "engine/ui/horizontal_or_vertical_layout_group.h"

namespace Engine {

// A column: children from top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    RTTR_ENABLE(HorizontalOrVerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override
    {
        HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

} // namespace Engine
