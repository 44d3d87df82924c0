/*
 * Registers the stretch styles, the abstract stretch component and its concrete kinds for
 * reflection, under dotted names. The settings they share, such as the rectangle sources,
 * applyFlag, the relative size and the padding, are listed once, on AbstractStretchComponent. The
 * concrete classes then add the handle of the thing they fit, and the sliced sprite its four
 * margins as well; UIStretchTexture registers no field of its own. A new kind of stretch component
 * needs its own Class entry here, and its header included above, to be known by name.
 */
#include "ui/framework/widgets/stretching/abstract_stretch_component.h"
#include "ui/framework/widgets/stretching/stretch_style.h"
#include "ui/framework/widgets/stretching/ui_stretch_box_collider.h"
#include "ui/framework/widgets/stretching/ui_stretch_box_collider_2d.h"
#include "ui/framework/widgets/stretching/ui_stretch_circle_collider_2d.h"
#include "ui/framework/widgets/stretching/ui_stretch_panel.h"
#include "ui/framework/widgets/stretching/ui_stretch_sliced_sprite.h"
#include "ui/framework/widgets/stretching/ui_stretch_sphere_collider.h"
#include "ui/framework/widgets/stretching/ui_stretch_texture.h"
#include "ui/framework/widgets/stretching/ui_stretch_widget.h"

#include "engine/reflection/registration.h"

// The root field is marked NonSerialized because Awake looks it up among the parents and
// overwrites whatever it held; uiCamera has no such mark, and Awake keeps one that is already set.
// Handles such as boxCollider, panel and sprite are also replaced by a lookup at wake, so a value
// given earlier doesn't last. The applyFlag field is a plain int that combines ApplyType bits, for
// example 5 for Wake and Frame, and ApplyType itself isn't registered. A style added to
// StretchStyle needs a pair here to get a name.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Qor::Legacy::WidgetExtensions::UI::Stretching;
    Enum<StretchStyle>("Qor.Legacy.WidgetExtensions.UI.Stretching.StretchStyle",
                       {{"None", StretchStyle::None},
                        {"Horizontal", StretchStyle::Horizontal},
                        {"Vertical", StretchStyle::Vertical},
                        {"Both", StretchStyle::Both},
                        {"BasedOnHeight", StretchStyle::BasedOnHeight},
                        {"FillKeepingRatio", StretchStyle::FillKeepingRatio},
                        {"FitInternalKeepingRatio", StretchStyle::FitInternalKeepingRatio}});
    Class<AbstractStretchComponent>("Qor.Legacy.WidgetExtensions.UI.Stretching.AbstractStretchComponent")
        .Field("uiCamera", &AbstractStretchComponent::uiCamera)
        .Field("widgetContainer", &AbstractStretchComponent::widgetContainer)
        .Field("panelContainer", &AbstractStretchComponent::panelContainer)
        .Field("container", &AbstractStretchComponent::container)
        .Field("rendererContainer", &AbstractStretchComponent::rendererContainer)
        .Field("applyFlag", &AbstractStretchComponent::applyFlag)
        .Field("style", &AbstractStretchComponent::style)
        .Field("relativeSize", &AbstractStretchComponent::relativeSize)
        .Field("paddingLeft", &AbstractStretchComponent::paddingLeft)
        .Field("paddingRight", &AbstractStretchComponent::paddingRight)
        .Field("paddingTop", &AbstractStretchComponent::paddingTop)
        .Field("paddingBottom", &AbstractStretchComponent::paddingBottom)
        .Field("root", &AbstractStretchComponent::root, NonSerialized);
    Class<UIStretchBoxCollider>("Qor.Legacy.WidgetExtensions.UI.Stretching.UIStretchBoxCollider")
        .Field("boxCollider", &UIStretchBoxCollider::boxCollider);
    Class<UIStretchBoxCollider2D>("Qor.Legacy.WidgetExtensions.UI.Stretching.UIStretchBoxCollider2D")
        .Field("boxCollider", &UIStretchBoxCollider2D::boxCollider);
    Class<UIStretchCircleCollider2D>("Qor.Legacy.WidgetExtensions.UI.Stretching.UIStretchCircleCollider2D")
        .Field("circleCollider2D", &UIStretchCircleCollider2D::circleCollider2D);
    Class<UIStretchSphereCollider>("Qor.Legacy.WidgetExtensions.UI.Stretching.UIStretchSphereCollider")
        .Field("sphereCollider", &UIStretchSphereCollider::sphereCollider);
    Class<UIStretchPanel>("Qor.Legacy.WidgetExtensions.UI.Stretching.UIStretchPanel")
        .Field("panel", &UIStretchPanel::panel);
    Class<UIStretchSlicedSprite>("Qor.Legacy.WidgetExtensions.UI.Stretching.UIStretchSlicedSprite")
        .Field("sprite", &UIStretchSlicedSprite::sprite)
        .Field("marginTop", &UIStretchSlicedSprite::marginTop)
        .Field("marginBottom", &UIStretchSlicedSprite::marginBottom)
        .Field("marginLeft", &UIStretchSlicedSprite::marginLeft)
        .Field("marginRight", &UIStretchSlicedSprite::marginRight);
    Class<UIStretchWidget>("Qor.Legacy.WidgetExtensions.UI.Stretching.UIStretchWidget")
        .Field("widget", &UIStretchWidget::widget);
    Class<UIStretchTexture>("Qor.Legacy.WidgetExtensions.UI.Stretching.UIStretchTexture");
}
