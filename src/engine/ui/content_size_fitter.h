#pragma once

#include "engine/ui/layout_controller.h"

namespace Engine {

// Sizes its own rectangle, per axis, to the minimum or the preferred size that the layout
// elements of its object report (a group for its children, a text for its characters), by
// the size delta with the current anchors. Unconstrained leaves the axis alone.
class ContentSizeFitter : public LayoutController {
    RTTR_ENABLE(LayoutController)
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode value) { SetProperty(horizontalFit_, value); }
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode value) { SetProperty(verticalFit_, value); }

    bool controlsOwnRect() const override { return true; }
    // Releases what it drove, then fits the width.
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    // Fits the axis (0 horizontal, 1 vertical) by its fit mode.
    void HandleSelfFittingAlongAxis(int axis);

private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

} // namespace Engine
