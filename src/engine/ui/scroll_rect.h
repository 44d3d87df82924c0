#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"

namespace Engine {

// Shows a part of a larger content through a viewport (its own rectangle when none is set),
// moved by dragging and by the scroll wheel along the axes it scrolls.
//
// The normalized position says how far the content is scrolled along each axis: 0 shows its
// left or bottom edge, 1 its right or top edge. A content no larger than the viewport along
// an axis has nothing to scroll there. Clamped movement keeps the content covering the
// viewport (normalized positions within 0 to 1); unrestricted lets it go anywhere.
// Tweens reach the positions by their reflected names "horizontalNormalizedPosition" and
// "verticalNormalizedPosition".
//
// The pointer handlers are virtual: derived scroll areas pass drags on to others.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    RTTR_ENABLE(Component)
public:
    enum class MovementType { Unrestricted = 0, Clamped = 1 };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    float scrollSensitivity = 1.0f;

    // Scrollbars kept in step with the content while enabled; their values move it. The
    // setters take effect at once; an authored one from the enabling on.
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition() const { return GetNormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return GetNormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // The viewport, or the own rectangle without one.
    RectTransform* viewRect() const;
    bool isDragging() const { return dragging_; }

    // Only the left button drags.
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    float GetNormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // Moves the content to the anchored position, along the axes it scrolls.
    virtual void SetContentAnchoredPosition(Vector2 position);

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
    };
    // The viewport's rectangle and the content's bounds, in the viewport's space. A content
    // smaller than the viewport counts as the viewport's size, grown about its pivot.
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // How far the content must move, after moving by `delta`, to cover the viewport; zero
    // when unrestricted.
    Vector2 CalculateOffset(const Vector2& delta) const;
    bool LocalCursor(const PointerEventData& data, Vector2& local) const;
    // Sets the scrollbars' values and sizes from the content.
    void UpdateScrollbars();
    void Watch();
    void Unwatch();

    // The scrollbars whose value changes are followed, and the handlers' ids.
    Handle<Scrollbar> watched_[2];
    CallbackId watchIds_[2] = {};
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    bool dragging_ = false;
};

} // namespace Engine
