/*
 * Resizes a rectangle to fit its content, one axis per call. The horizontal call has to come
 * first: it releases the marks of the previous layout, and would wipe out those of a vertical call
 * made before it.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void ContentSizeFitter::SetLayoutHorizontal()
{
    tracker().Clear();
    HandleSelfFittingAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis)
{
    RectTransform* rect = rectTransform();
    const FitMode fit = axis == 0 ? horizontalFit_ : verticalFit_;
    // An unconstrained axis is not marked as driven either.
    if (!rect || fit == FitMode::Unconstrained)
        return;
    tracker().Add(this, rect, axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    const auto along = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    rect->SetSizeWithCurrentAnchors(along, fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                                    : LayoutUtility::GetPreferredSize(*rect, axis));
}

} // namespace Engine
