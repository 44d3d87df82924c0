#pragma once

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_rect_offset.h"

namespace Qor::UI::Canvas {

// A content size fitter whose fitted size has room for a padding on both sides of each axis
// it fits; an unconstrained axis is left to the plain fitter.
class AdvancedContentSizeFitter : public Engine::ContentSizeFitter {
    RTTR_ENABLE(Engine::ContentSizeFitter)
public:
    const Engine::RectOffset& padding() const { return padding_; }
    void SetPadding(const Engine::RectOffset& value) { SetProperty(padding_, value); }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void FitWithPadding(int axis, FitMode fit);

    Engine::RectOffset padding_;
};

} // namespace Qor::UI::Canvas
