/*
 * Anchors one widget's sides to a point of another. The point number becomes a horizontal and a
 * vertical fraction of the target, and the widget's own pivot then decides, axis by axis, which
 * sides are tied to that fraction. The pivot tests serve that choice and can be called on their
 * own; SetInteractable is separate and only touches the collider.
 */
#include "ui/framework/widgets/extension/ui_widget_extension.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/ui/widgets/widget.h"

#include <array>

namespace Qor::Legacy::WidgetExtensions::Extension {

using Engine::Widgets::WidgetAnchorPoint;
using Engine::Widgets::WidgetPivot;

namespace {

void SetAnchor(WidgetAnchorPoint& anchor, Engine::Transform* target, float relative)
{
    anchor.target = target;
    anchor.relative = relative;
    // Clears any earlier offset, so the side sits exactly on the fraction.
    anchor.absolute = 0;
}

// One axis: the near side alone, the far side alone, or both.
void AnchorAxis(WidgetAnchorPoint& near, WidgetAnchorPoint& far, bool onNear, bool onFar, Engine::Transform* target,
                float relative)
{
    // Near and far follow the argument order: left and right on one axis, top and bottom on the
    // other. Freeing a side clears only its target; its relative and absolute values stay.
    if (onNear) {
        SetAnchor(near, target, relative);
        far.target = nullptr;
    } else if (onFar) {
        SetAnchor(far, target, relative);
        near.target = nullptr;
    } else {
        SetAnchor(near, target, relative);
        SetAnchor(far, target, relative);
    }
}

} // namespace

void UIWidgetExtension::AnchorToWidget(Engine::Widgets::Widget& widget, WidgetPivot pivot,
                                       Engine::Widgets::Widget& target, int anchorPoint)
{
    // The other overload reads the pivot back from the widget, so setting it later would pick the
    // sides by the old one.
    widget.SetPivot(pivot);
    AnchorToWidget(widget, target, anchorPoint);
}

void UIWidgetExtension::AnchorToWidget(Engine::Widgets::Widget& widget, Engine::Widgets::Widget& target,
                                       int anchorPoint)
{
    // Points are numbered in rows of three from the top left, so the column repeats every three:
    // point 5 is x 1 and y 0.5, the middle of the right edge.
    static constexpr std::array<float, 9> horizontal{0.0f, 0.5f, 1.0f, 0.0f, 0.5f, 1.0f, 0.0f, 0.5f, 1.0f};
    const bool known = anchorPoint >= 0 && anchorPoint <= 8;
    const float x = known ? horizontal[static_cast<std::size_t>(anchorPoint)] : 0.5f;
    // Rows run from 1 at the top to 0 at the bottom; numbers outside 0 to 8 fall to 0.5 here as
    // well.
    const float y = (anchorPoint >= 0 && anchorPoint <= 2) ? 1.0f : (anchorPoint >= 6 && anchorPoint <= 8) ? 0.0f : 0.5f;
    Engine::Transform* t = target.transform();
    const WidgetPivot pivot = widget.pivot();
    // A top-left pivot with point 8 ties the left side to x 1 and the top side to y 0, and frees
    // right and bottom.
    AnchorAxis(widget.leftAnchor, widget.rightAnchor, IsLeft(pivot), IsRight(pivot), t, x);
    AnchorAxis(widget.topAnchor, widget.bottomAnchor, IsTop(pivot), IsBottom(pivot), t, y);
}

bool UIWidgetExtension::IsLeft(WidgetPivot pivot)
{
    return pivot == WidgetPivot::TopLeft || pivot == WidgetPivot::Left || pivot == WidgetPivot::BottomLeft;
}

bool UIWidgetExtension::IsRight(WidgetPivot pivot)
{
    return pivot == WidgetPivot::TopRight || pivot == WidgetPivot::Right || pivot == WidgetPivot::BottomRight;
}

bool UIWidgetExtension::IsTop(WidgetPivot pivot)
{
    return pivot == WidgetPivot::TopLeft || pivot == WidgetPivot::Top || pivot == WidgetPivot::TopRight;
}

bool UIWidgetExtension::IsBottom(WidgetPivot pivot)
{
    return pivot == WidgetPivot::BottomLeft || pivot == WidgetPivot::Bottom || pivot == WidgetPivot::BottomRight;
}

void UIWidgetExtension::SetInteractable(Engine::Widgets::Widget& widget, bool enable)
{
    if (auto* collider = widget.sceneObject()->GetComponent<Engine::Collider>())
        collider->SetEnabled(enable);
}

} // namespace Qor::Legacy::WidgetExtensions::Extension
