/*
 * Slides content through a panel's clip region in answer to dragging and the wheel. Drag and
 * Scroll first ask MayMove, then turn their input into a move for MoveRelative, and finish with
 * RestrictWithinBounds when the view is restricted, which corrects the position through
 * MoveRelative again. Content bounds and clip region are measured in the object's own space while
 * moves are given in its parent's, so the object's scale converts between the two.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/vector4.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/ui_root.h"
#include "engine/ui/widgets/widget_bounds.h"

#include <cmath>

namespace Engine::Widgets {

namespace {

// How far content [low, high] must move to lie over the view [viewLow, viewHigh].
float ConstrainOffset(float low, float high, float viewLow, float viewHigh)
{
    // Larger content must leave no gap at either edge. Against a view of [0, 100], content at [10,
    // 210] moves by -10 and content at [-150, 50] by 50.
    if (high - low > viewHigh - viewLow) {
        if (low > viewLow)
            return viewLow - low;
        if (high < viewHigh)
            return viewHigh - high;
        return 0.0f;
    }
    // Content that fits is pushed back inside: [80, 120] against [0, 100] moves by -20. Being no
    // larger than the view, it cannot stick out at the other edge afterwards.
    if (low < viewLow)
        return viewLow - low;
    if (high > viewHigh)
        return viewHigh - high;
    return 0.0f;
}

} // namespace

bool ScrollView::MayMove()
{
    // Tested before the panel, so a disabled view logs no warning.
    if (!isActiveAndEnabled())
        return false;
    if (!panel()) {
        if (!warned_)
            Log::Warning("ScrollView '" + name() + "' has no panel on its object; it does not move", this);
        warned_ = true;
        return false;
    }
    return shouldMove();
}

Panel* ScrollView::panel() const { return sceneObject()->GetComponent<Panel>(); }

Bounds ScrollView::bounds() const { return CalculateRelativeWidgetBounds(*transform(), *transform()); }

bool ScrollView::canMoveHorizontally() const { return movement != ScrollMovement::Vertical; }

bool ScrollView::canMoveVertically() const { return movement != ScrollMovement::Horizontal; }

float ScrollView::ViewSize(int axis) const
{
    const Panel* own = panel();
    if (!own)
        return 0.0f;
    const Vector4 region = own->finalClipRegion();
    return axis == 0 ? region.z : region.w;
}

bool ScrollView::shouldMoveHorizontally() const
{
    // Rounding ignores tiny excesses: 0.4 units too wide counts as fitting, 0.6 does not.
    return panel() && Mathf::RoundToInt(bounds().size().x - ViewSize(0)) > 0;
}

bool ScrollView::shouldMoveVertically() const
{
    return panel() && Mathf::RoundToInt(bounds().size().y - ViewSize(1)) > 0;
}

bool ScrollView::shouldMove() const
{
    if (!panel())
        return false;
    if (!disableDragIfFits)
        return true;
    // An axis the view may not move along does not count, however far the content overflows there.
    return (canMoveHorizontally() && shouldMoveHorizontally()) || (canMoveVertically() && shouldMoveVertically());
}

void ScrollView::MoveRelative(const Vector3& relative)
{
    Panel* own = panel();
    if (!own)
        return;
    Transform* t = transform();
    t->SetLocalPosition(t->localPosition() + relative);
    // The clip region is in the object's own space, so the move is undone there by its scale.
    const Vector3 scale = t->localScale();
    // With scale 2, a move of 10 in the parent's space takes 5 off the clip offset. A zero scale
    // gives 0 instead of a division by zero.
    const auto ownSpace = [](float value, float factor) { return factor != 0.0f ? value / factor : 0.0f; };
    own->clipOffset.x -= ownSpace(relative.x, scale.x);
    own->clipOffset.y -= ownSpace(relative.y, scale.y);
}

void ScrollView::RestrictWithinBounds()
{
    const Panel* own = panel();
    if (!own)
        return;
    // In this space the content stays put when the object moves; it is the region that shifts,
    // through the clip offset.
    const Vector4 region = own->finalClipRegion();
    const Bounds content = bounds();
    Vector3 offset;
    if (canMoveHorizontally())
        offset.x = ConstrainOffset(content.min().x, content.max().x, region.x - region.z * 0.5f,
                                   region.x + region.z * 0.5f);
    if (canMoveVertically())
        offset.y = ConstrainOffset(content.min().y, content.max().y, region.y - region.w * 0.5f,
                                   region.y + region.w * 0.5f);
    if (offset.x == 0.0f && offset.y == 0.0f)
        return;
    const Vector3 scale = transform()->localScale();
    // The offset is in the object's own space, so it is scaled up for MoveRelative, which divides
    // it again for the clip offset.
    MoveRelative({offset.x * scale.x, offset.y * scale.y, 0.0f});
}

void ScrollView::Drag(const Vector2& screenDelta)
{
    // A NaN or infinite delta would otherwise stay in the position and clip offset for good.
    if (!std::isfinite(screenDelta.x) || !std::isfinite(screenDelta.y) || !MayMove())
        return;
    // Screen pixels to UI units, which are world units: the root's pixel-size adjustment.
    const UiRoot* root = sceneObject()->GetComponentInParent<UiRoot>();
    const float unitsPerPixel = root ? root->pixelSizeAdjustment() : 1.0f;
    const Vector3 world{screenDelta.x * unitsPerPixel, screenDelta.y * unitsPerPixel, 0.0f};
    const Transform* parent = transform()->parent();
    Vector3 relative = parent ? parent->InverseTransformVector(world) : world;
    // Locked axes are cleared after the conversion, because the lock applies to the parent's axes,
    // not the screen's.
    if (!canMoveHorizontally())
        relative.x = 0.0f;
    if (!canMoveVertically())
        relative.y = 0.0f;
    relative.z = 0.0f;
    MoveRelative(relative);
    if (restrictWithinPanel)
        RestrictWithinBounds();
}

void ScrollView::Scroll(float delta)
{
    if (delta == 0.0f || !std::isfinite(delta) || !MayMove())
        return;
    Vector3 relative;
    // With both axes free the wheel moves the content vertically. One turn of 1 at factor 0.25 in
    // a view 400 high moves it down by 100.
    if (canMoveVertically())
        relative.y = -delta * scrollWheelFactor * ViewSize(1);
    else
        relative.x = delta * scrollWheelFactor * ViewSize(0);
    MoveRelative(relative);
    if (restrictWithinPanel)
        RestrictWithinBounds();
}

} // namespace Engine::Widgets
