/*
 * Gives the layout and scrolling components of the canvas their reflection names during static
 * initialisation. Settings are registered, while working state is not: ScrollRectNested exposes
 * its parent scroll rect but not routeToParent, and ScrollSnap exposes snapTime but not its
 * running tween or its OnSnapped callback.
 */
#include "engine/reflection/registration.h"
#include "ui/framework/canvas/advanced_content_size_fitter.h"
#include "ui/framework/canvas/dynamic_grid_layout_group.h"
#include "ui/framework/canvas/fix_canvas_bounds_for_ios.h"
#include "ui/framework/canvas/parent_layout_element.h"
#include "ui/framework/canvas/radial_layout.h"
#include "ui/framework/canvas/scroll_rect_nested.h"
#include "ui/framework/canvas/scroll_snap.h"

// Padding is the one entry made with Property instead of Field: it names SetPadding as its setter,
// so a write through reflection runs that method. Turning it into a plain field would bypass the
// setter. The other entries point straight at the member, and writing them triggers no code of the
// class.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Qor::UI::Canvas;
    Class<AdvancedContentSizeFitter>("Qor.UI.Canvas.AdvancedContentSizeFitter")
        .Property("padding", &AdvancedContentSizeFitter::padding, &AdvancedContentSizeFitter::SetPadding);
    Class<DynamicGridLayoutGroup>("Qor.UI.Canvas.DynamicGridLayoutGroup")
        .Field("keepAspectRatio", &DynamicGridLayoutGroup::keepAspectRatio)
        .Field("aspectRatio", &DynamicGridLayoutGroup::aspectRatio);
    Class<ParentLayoutElement>("Qor.UI.Canvas.ParentLayoutElement")
        .Field("screenHeight", &ParentLayoutElement::screenHeight)
        .Field("screenWidth", &ParentLayoutElement::screenWidth)
        .Field("target", &ParentLayoutElement::target);
    Class<RadialLayout>("Qor.UI.Canvas.RadialLayout")
        .Field("envelopeInParent", &RadialLayout::envelopeInParent)
        .Field("radius", &RadialLayout::radius)
        .Field("angleRange", &RadialLayout::angleRange)
        .Field("startAngle", &RadialLayout::startAngle);
    Class<ScrollRectNested>("Qor.UI.Canvas.ScrollRectNested").Field("parentScrollRect", &ScrollRectNested::parentScrollRect);
    Class<FixCanvasBoundsForIOS>("Qor.UI.Canvas.FixCanvasBoundsForIOS")
        .Field("target", &FixCanvasBoundsForIOS::target);
    Class<ScrollSnap>("Qor.UI.Canvas.ScrollSnap").Field("snapTime", &ScrollSnap::snapTime);
}
