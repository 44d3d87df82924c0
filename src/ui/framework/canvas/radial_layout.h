#pragma once

#include "engine/ui/layout_group.h"
#include "foundation/math/min_max.h"

namespace Qor::UI::Canvas {

// Places its children on a circle of the radius, or on the ellipse that touches the edges of
// its own rectangle, centred on its pivot. The first child sits at the start angle; each next
// one a share of the angle range further on, clockwise, 0 degrees straight up. The children
// keep their sizes; it places them whenever it is enabled and whenever the layout system asks
// for its inputs, and reports no size of its own.
class RadialLayout : public Engine::LayoutGroup {
    RTTR_ENABLE(Engine::LayoutGroup)
public:
    bool envelopeInParent = false;
    float radius = 1.0f;
    General::MinMaxFloat angleRange{0.0f, 360.0f}; // degrees
    float startAngle = 0.0f;                       // degrees

    void OnEnable() override;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

private:
    void PlaceChildren();
};

} // namespace Qor::UI::Canvas
