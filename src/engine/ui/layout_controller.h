#pragma once

#include "engine/core/assign_if_changed.h"
#include "engine/core/component.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/driven_rect_transform_tracker.h"

namespace Engine {

class RectTransform;

// A component that sets rect transforms in the layout pass: the sizes and places of an
// object's children (a group) or the size of its own rectangle (a fitter). The layout system
// calls SetLayoutHorizontal, then, after the vertical inputs were computed with the widths
// set, SetLayoutVertical. It records what it drives on the rect transforms it sets and
// releases them when it stops.
//
// A change of its settings, its enabling and disabling and a new parent mark its layout for
// a rebuild in the next render phase; the object's layout root is rebuilt then.
class LayoutController : public Component, public CanvasElement {
    RTTR_ENABLE(Component)
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Whether it sets its own rectangle rather than its children's: such controllers run
    // first on an object, so that the others place the children in the final rectangle.
    virtual bool controlsOwnRect() const { return false; }

    // Null (and the controller idle) on an object without a rect transform.
    RectTransform* rectTransform() const;

    void Rebuild(CanvasUpdate stage) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override;

protected:
    // Marks the layout for a rebuild, when the controller is enabled.
    void SetDirty();
    DrivenRectTransformTracker& tracker() { return tracker_; }

    // Assigns a setting and marks the layout when it changed.
    template <class T>
    void SetProperty(T& field, const T& value)
    {
        if (AssignIfChanged(field, value))
            SetDirty();
    }

private:
    DrivenRectTransformTracker tracker_;
};

} // namespace Engine
