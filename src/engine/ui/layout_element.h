#pragma once

#include "engine/core/assign_if_changed.h"
#include "engine/core/component.h"
#include "engine/ui/layout_element_interface.h"

namespace Engine {

class RectTransform;

// Authored sizes for an object in a layout: each of the six sizes overrides what the other
// elements of the object (a group, a text) compute, when set (not negative; all -1 at
// first). Its priority (1) is above theirs (0), so a set value wins. With ignoreLayout the
// object is left out of its parent group's children and placed by hand.
class LayoutElement : public Component, public ILayoutElement {
    RTTR_ENABLE(Component)
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { SetProperty(ignoreLayout_, value); }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float value) { SetProperty(minWidth_, value); }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float value) { SetProperty(minHeight_, value); }
    float preferredWidth() const override { return preferredWidth_; }
    virtual void SetPreferredWidth(float value) { SetProperty(preferredWidth_, value); }
    float preferredHeight() const override { return preferredHeight_; }
    virtual void SetPreferredHeight(float value) { SetProperty(preferredHeight_, value); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { SetProperty(flexibleWidth_, value); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { SetProperty(flexibleHeight_, value); }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int value) { SetProperty(layoutPriority_, value); }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

protected:
    // Marks the layout that contains the object for a rebuild.
    void SetDirty();

private:
    template <class T>
    void SetProperty(T& field, const T& value)
    {
        if (AssignIfChanged(field, value))
            SetDirty();
    }

    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

} // namespace Engine
