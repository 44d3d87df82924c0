/*
 * Sizes a rect to its content plus padding on each constrained axis. Both passes use
 * FitWithPadding and share one tracker, which the horizontal pass clears, so that pass has to run
 * before the vertical one.
 */
#include "ui/framework/canvas/advanced_content_size_fitter.h"

#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace Qor::UI::Canvas {

using Engine::DrivenTransformProperties;
using Engine::LayoutUtility;
using Engine::RectTransform;

void AdvancedContentSizeFitter::SetLayoutHorizontal()
{
    if (horizontalFit() == FitMode::Unconstrained) {
        ContentSizeFitter::SetLayoutHorizontal();
        return;
    }
    // Cleared in this pass alone: clearing in the vertical pass too would drop the width entry
    // just added.
    tracker().Clear();
    FitWithPadding(0, horizontalFit());
}

void AdvancedContentSizeFitter::SetLayoutVertical()
{
    if (verticalFit() == FitMode::Unconstrained) {
        ContentSizeFitter::SetLayoutVertical();
        return;
    }
    FitWithPadding(1, verticalFit());
}

void AdvancedContentSizeFitter::FitWithPadding(int axis, FitMode fit)
{
    RectTransform* rect = rectTransform();
    if (!rect)
        return;
    tracker().Add(this, rect, axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    // Unconstrained never gets here, as both callers return first, so whatever is not MinSize
    // takes the preferred size.
    const float content = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                  : LayoutUtility::GetPreferredSize(*rect, axis);
    // The padding is the sum of both sides: content of 100 with 8 on the left and 12 on the right
    // gives a width of 120.
    const int padding = axis == 0 ? padding_.horizontal() : padding_.vertical();
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                    content + static_cast<float>(padding));
}

} // namespace Qor::UI::Canvas
