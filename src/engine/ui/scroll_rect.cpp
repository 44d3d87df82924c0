/*
 * Scrolls a content rectangle behind a viewport and keeps up to two scrollbars in step with it.
 * Measurements are taken in the viewport's space by ViewBounds and ContentBounds. Drags and wheel
 * turns produce a wanted anchored position, CalculateOffset corrects it, and
 * SetContentAnchoredPosition applies it. A scrollbar's change arrives through the callback that
 * Watch adds and goes to SetNormalizedPosition instead. Both paths end in UpdateScrollbars, which
 * writes the bars without notifying, so the content and the bars do not trigger each other
 * endlessly.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform_utility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Below this a difference of sizes or places counts as none.
constexpr float kTolerance = 0.001f;

} // namespace

RectTransform* ScrollRect::viewRect() const
{
    if (RectTransform* view = viewport.Get())
        return view;
    // Null when the object has a plain transform, so callers have to test the result.
    return dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const
{
    const RectTransform* view = viewRect();
    if (!view)
        return {};
    const Rect rect = view->rect();
    return {rect.min(), rect.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const
{
    const RectTransform* view = viewRect();
    const RectTransform* target = content.Get();
    if (!view || !target)
        return {};
    // Started at the opposite extremes so that the first corner replaces both. Going through world
    // corners means a rotated or scaled content is measured by its upright box in the viewport's
    // space.
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : target->GetWorldCorners()) {
        const Vector3 local = view->InverseTransformPoint(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    // A content smaller than the view spans the view, grown about its pivot, so that it
    // has nothing to scroll and stays where its pivot puts it.
    const Vector2 viewSize = ViewBounds().size();
    Vector2 size = max - min;
    Vector2 centre = (min + max) * 0.5f;
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = LayoutUtility::Along(viewSize, axis) - LayoutUtility::Along(size, axis);
        if (excess > 0.0f) {
            const float pivot = LayoutUtility::Along(target->pivot(), axis);
            // Keeps the pivot's point fixed while growing. A content from -50 to 50 with pivot 1
            // in a view of 200 has an excess of 100, so the centre moves to -50 and the bounds
            // become -150 to 50.
            LayoutUtility::SetAlong(centre, axis, LayoutUtility::Along(centre, axis) - excess * (pivot - 0.5f));
            LayoutUtility::SetAlong(size, axis, LayoutUtility::Along(viewSize, axis));
        }
    }
    return {centre - size * 0.5f, centre + size * 0.5f};
}

float ScrollRect::GetNormalizedPosition(int axis) const
{
    if (!content || !viewRect())
        return 0.0f;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = LayoutUtility::Along(bounds.size(), axis) - LayoutUtility::Along(view.size(), axis);
    const float viewMin = LayoutUtility::Along(view.min, axis);
    const float contentMin = LayoutUtility::Along(bounds.min, axis);
    // Also keeps the division below away from a zero or negative divisor. With nothing hidden, the
    // answer is just one end or the other.
    if (hidden <= kTolerance)
        return viewMin > contentMin + kTolerance ? 1.0f : 0.0f;
    // A view from -100 to 100 over a content from -250 to 250 hides 300, giving (-100 + 250) / 300
    // = 0.5.
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalizedPosition(const Vector2& value)
{
    // Each axis is checked and applied by itself, so a refused x does not stop y.
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis)
{
    RectTransform* target = content.Get();
    if (!target || !viewRect()) {
        Log::Warning("ScrollRect: '" + name() + "' has no content to scroll", this);
        return;
    }
    // Tested before the clamp, so an infinite value is refused and not turned into an end
    // position.
    if (!std::isfinite(value)) {
        Log::Warning("ScrollRect: a normalized position that is not a number was refused", this);
        return;
    }
    if (movementType == MovementType::Clamped)
        value = Mathf::Clamp01(value);
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = LayoutUtility::Along(bounds.size(), axis) - LayoutUtility::Along(view.size(), axis);
    // The inverse of GetNormalizedPosition: in a view from -100 with 300 hidden, value 1 wants the
    // content's edge at -400, so a content 500 wide ends at 100, flush with the view.
    const float wantedMin = LayoutUtility::Along(view.min, axis) - value * hidden;
    Vector3 local = target->localPosition();
    const float moved = (axis == 0 ? local.x : local.y) + wantedMin - LayoutUtility::Along(bounds.min, axis);
    float& along = axis == 0 ? local.x : local.y;
    if (std::fabs(along - moved) > 0.01f) {
        along = moved;
        target->SetLocalPosition(local);
    }
    // Runs even when the content did not move, so a bar whose value could not be followed returns
    // to the content's real position.
    UpdateScrollbars();
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const
{
    Vector2 offset;
    if (movementType == MovementType::Unrestricted)
        return offset;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const Vector2 min = bounds.min + delta;
    const Vector2 max = bounds.max + delta;
    if (horizontal) {
        const float maxOffset = view.max.x - max.x;
        const float minOffset = view.min.x - min.x;
        // A positive gap at the low edge shows up as a negative minOffset. Moving a content of
        // -250 to 250 by 200 puts its left edge at -50 in a view from -100, and the offset of -50
        // pulls it back.
        if (minOffset < -kTolerance)
            offset.x = minOffset;
        else if (maxOffset > kTolerance)
            offset.x = maxOffset;
    }
    if (vertical) {
        // The top edge first: a content that fits shows its top.
        const float maxOffset = view.max.y - max.y;
        const float minOffset = view.min.y - min.y;
        if (maxOffset > kTolerance)
            offset.y = maxOffset;
        else if (minOffset < -kTolerance)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* target = content.Get();
    if (!target)
        return;
    const Vector2 current = target->anchoredPosition();
    // An axis that does not scroll keeps its current place, whatever the drag or the correction
    // asked for.
    if (!horizontal)
        position.x = current.x;
    if (!vertical)
        position.y = current.y;
    if (position != current)
        target->SetAnchoredPosition(position);
    UpdateScrollbars();
}

bool ScrollRect::LocalCursor(const PointerEventData& data, Vector2& local) const
{
    const RectTransform* view = viewRect();
    if (!view)
        return false;
    const Canvas* canvas = Canvas::FindNearest(sceneObject());
    const Camera* camera = canvas ? canvas->drawingCamera() : nullptr;
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, camera, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/)
{
    // Nothing moves before a drag begins: the content has no motion of its own to stop.
}

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    if (data.button != InputButton::Left || !isActiveAndEnabled() || !content)
        return;
    // If the cursor misses the viewport's plane, no drag starts, and OnDrag ignores the moves that
    // follow.
    if (!LocalCursor(data, pointerStartLocalCursor_))
        return;
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    if (!dragging_ || data.button != InputButton::Left || !isActiveAndEnabled() || !content)
        return;
    Vector2 cursor;
    if (!LocalCursor(data, cursor))
        return;
    // Measured from the start of the drag, not from the last event, so rounding does not build up
    // and a content held at its end follows again once the cursor comes back.
    Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
    // The bounds describe the content where it is now, so the correction needs the step from there
    // and not the whole drag distance.
    position = position + CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data)
{
    // Releasing another button must not end a drag held with the left one.
    if (data.button != InputButton::Left)
        return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data)
{
    if (!isActiveAndEnabled() || !content)
        return;
    // A turn up shows what is above: the content moves down.
    Vector2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    // An area that scrolls one way only takes either turn of the wheel along it.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        // With scrollDelta (0, 1) and horizontal scrolling only, delta is (0, -1) here and becomes
        // (-1, 0), which moves the content left for a positive sensitivity.
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    position = position + CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar)
{
    // Unwatch goes by watched_, not by the public handles, so the callback comes off the bar it
    // was added to. Both bars are released and, while enabled, watched again.
    Unwatch();
    horizontalScrollbar = Handle<Scrollbar>(scrollbar);
    if (isActiveAndEnabled())
        Watch();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar)
{
    Unwatch();
    verticalScrollbar = Handle<Scrollbar>(scrollbar);
    if (isActiveAndEnabled())
        Watch();
}

void ScrollRect::Watch()
{
    // The callback captures a handle instead of `this`, so it finds null once the scroll area is
    // gone.
    const Handle<ScrollRect> self(this);
    const Handle<Scrollbar> bars[2] = {horizontalScrollbar, verticalScrollbar};
    for (int axis = 0; axis < 2; ++axis) {
        watched_[axis] = bars[axis];
        if (Scrollbar* bar = bars[axis].Get())
            watchIds_[axis] = bar->onValueChanged().AddWhile([self] { return self.Get() != nullptr; },
                                                              [self, axis](float value) {
                                                                  if (ScrollRect* rect = self.Get())
                                                                      rect->SetNormalizedPosition(value, axis);
                                                              });
    }
    UpdateScrollbars();
}

void ScrollRect::Unwatch()
{
    for (int axis = 0; axis < 2; ++axis) {
        // A bar that no longer exists is skipped. Clearing the entry makes a second call harmless,
        // as when OnDestroy follows OnDisable.
        if (Scrollbar* bar = watched_[axis].Get())
            bar->onValueChanged().Remove(watchIds_[axis]);
        watched_[axis] = {};
    }
}

void ScrollRect::UpdateScrollbars()
{
    if (!content)
        return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        // Only watched bars are written, so none is touched while the component is disabled.
        Scrollbar* bar = watched_[axis].Get();
        if (!bar)
            continue;
        const float contentSize = LayoutUtility::Along(bounds.size(), axis);
        // A view of 200 over a content of 500 gives a handle size of 0.4; an empty content gives 1
        // and avoids dividing by zero.
        bar->SetSize(contentSize > 0.0f ? LayoutUtility::Along(view.size(), axis) / contentSize : 1.0f);
        bar->SetValueWithoutNotify(GetNormalizedPosition(axis));
    }
}

void ScrollRect::OnEnable() { Watch(); }

void ScrollRect::OnDisable()
{
    Unwatch();
    // Otherwise a drag cut off by disabling would go on after the next enabling, from an outdated
    // start.
    dragging_ = false;
}

void ScrollRect::OnDestroy() { Unwatch(); }

} // namespace Engine
