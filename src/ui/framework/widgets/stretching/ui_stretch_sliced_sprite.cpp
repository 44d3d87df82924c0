/*
 * Fits a sprite to the target rectangle by setting this object's local scale and position; the
 * sprite itself is just read, for its pivot.
 */
#include "ui/framework/widgets/stretching/ui_stretch_sliced_sprite.h"

#include "engine/core/scene_object.h"

namespace Qor::Legacy::WidgetExtensions::UI::Stretching {

// Runs after the base wake step, unlike the collider and panel lookups, which run before it.
void UIStretchSlicedSprite::FindTargetAfterWake()
{
    sprite = sceneObject()->GetComponent<Engine::Widgets::SpriteWidget>();
}

void UIStretchSlicedSprite::Apply()
{
    const Engine::Widgets::SpriteWidget* own = sprite.Get();
    Engine::Rect target;
    if (!own || !GetTargetRect(target))
        return;
    // Margins come on top of the scaled and padded rectangle: 5 left and right turn width 100 into
    // 110.
    target.x -= marginLeft;
    target.width += marginLeft + marginRight;
    target.y -= marginTop;
    target.height += marginTop + marginBottom;
    const float w = target.width;
    const float h = target.height;

    Engine::Transform* placed = transform();
    const Engine::Vector3 current = placed->localScale();
    Engine::Vector3 scale = current;
    // The scale takes the target's size directly, and an axis outside the style keeps its current
    // scale.
    if (style == StretchStyle::Horizontal || style == StretchStyle::Both)
        scale.x = w;
    else if (style == StretchStyle::BasedOnHeight)
        scale.x = h;
    if (style == StretchStyle::Vertical || style == StretchStyle::Both || style == StretchStyle::BasedOnHeight)
        scale.y = h;
    if (scale != current)
        placed->SetLocalScale(scale);

    // The position is written for every style, even None, and uses the scale chosen above; the
    // local depth is kept.
    const Engine::Vector2 pivot = own->pivotOffset();
    const float z = placed->localPosition().z;
    placed->SetLocalPosition(
        {target.x - pivot.x * scale.x, target.y - (pivot.y - 1.0f) * scale.y, z});
}

} // namespace Qor::Legacy::WidgetExtensions::UI::Stretching
