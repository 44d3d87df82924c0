/*
 * Runs the shared layout with `isVertical` false, so widths add up along axis 0 and the children's
 * largest height counts along axis 1.
 */
#pragma once

#include "engine/ui/horizontal_or_vertical_layout_group.h"

namespace Engine {

// A row: children from left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    RTTR_ENABLE(HorizontalOrVerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override
    {
        // The base pass goes first, before CalcAlongAxis reads the child list.
        HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

} // namespace Engine
