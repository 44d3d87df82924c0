#pragma once

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/rendering/canvas_draw_list.h"

#include <string>
#include <vector>

namespace Engine::Widgets {

class Widget;

// Draws the widgets below it, down to the next panel, as one group: in depth order, with its
// clip region, its sorting and the alpha of its chain of panels.
class Panel : public Component {
    RTTR_ENABLE(Component)
public:
    // 0..1; multiplies the widgets' alphas and those of the panels below.
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    // The alpha times the alphas of the panels above.
    float finalAlpha() const;

    int depth = 0;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Whether the widgets are cut to the clip region.
    bool clipping = false;
    // The clip region in the panel's space: centre x, centre y, width, height.
    Vector4 baseClipRegion{0.0f, 0.0f, 300.0f, 200.0f};
    // Moves the clip region over the content (as a scroll view does).
    Vector2 clipOffset;
    // The region the widgets are cut to: the base region moved by the offset; without clipping,
    // the whole screen in UI units centred on the panel.
    Vector4 finalClipRegion() const;

    // The active, enabled widgets drawn by this panel, by depth; equal depths keep their
    // hierarchy order.
    std::vector<Widget*> widgets() const;
    // Fills the changed widgets and answers one draw per widget with geometry, in drawing
    // order. The clip rectangle is the final clip region in the panel's space.
    std::vector<CanvasDraw> BuildDrawCalls() const;

    // Joins the frame's draw list while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    float alpha_ = 1.0f;
};

} // namespace Engine::Widgets
