/*
 * Spreads children round a circle or ellipse by stepping an angle from one to the next. Enabling
 * and both layout input calls lead to PlaceChildren, which does all the work; the layout setters
 * do nothing.
 */
#include "ui/framework/canvas/radial_layout.h"

#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace Qor::UI::Canvas {

using Engine::DrivenTransformProperties;
using Engine::RectTransform;
using Engine::Vector3;

void RadialLayout::OnEnable()
{
    LayoutGroup::OnEnable();
    PlaceChildren();
}

void RadialLayout::CalculateLayoutInputHorizontal() { PlaceChildren(); }

void RadialLayout::CalculateLayoutInputVertical() { PlaceChildren(); }

// The base call is qualified because the override here calls PlaceChildren and would recurse
// without end. It has to run before rectChildren() is read.
void RadialLayout::PlaceChildren()
{
    // Collects the children and lets go of what was driven before.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const std::vector<RectTransform*>& children = rectChildren();
    const RectTransform* own = rectTransform();
    if (!own || children.empty())
        return;
    const Engine::Rect rect = own->rect();
    // Dividing by the count, not the count less one, keeps the last child off the end of the
    // range: four children over 0–360 stand at 0, 90, 180 and 270, none on top of the first.
    const float step = (angleRange.max - angleRange.min) / static_cast<float>(children.size());
    const Engine::Vector2 centre{0.5f, 0.5f};
    float angle = startAngle;
    for (RectTransform* child : children) {
        tracker().Add(this, child,
                      DrivenTransformProperties::AnchoredPosition | DrivenTransformProperties::Anchors |
                          DrivenTransformProperties::Pivot);
        const float radians = angle * Engine::Mathf::Deg2Rad;
        // Sine gives x and cosine y, so 0 degrees is (0, 1) and 90 degrees is (1, 0), to the
        // right.
        const Vector3 direction{std::sin(radians), std::cos(radians), 0.0f};
        // Centred first, so that the local position set after stays where it is put.
        child->SetPivot(centre);
        child->SetAnchorMin(centre);
        child->SetAnchorMax(centre);
        child->SetLocalPosition(envelopeInParent
                                    ? Vector3{direction.x * rect.width * 0.5f, direction.y * rect.height * 0.5f, 0.0f}
                                    : direction * radius);
        angle += step;
    }
}

} // namespace Qor::UI::Canvas
