#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"

namespace Engine {

// A bar that shows, and sets, how far an area is scrolled: its value runs from 0 to 1 and its
// size (0 to 1) is the visible part of the whole. A scroll rect keeps both in step with its
// content and follows the value when it changes. Values outside 0 to 1 are clamped.
// Tweens and bindings reach the value by its reflected name "value".
class Scrollbar : public Component {
    RTTR_ENABLE(Component)
public:
    float value() const { return value_; }
    // Raises onValueChanged when the value changes.
    void SetValue(float value);
    // Sets the value without raising onValueChanged.
    void SetValueWithoutNotify(float value);
    float size() const { return size_; }
    void SetSize(float value);
    // Whether the user may move it; a scroll rect still sets it.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }

    Callback<void(float)>& onValueChanged() { return onValueChanged_; }

private:
    float value_ = 0.0f;
    float size_ = 0.2f;
    bool interactable_ = true;
    Callback<void(float)> onValueChanged_;
};

} // namespace Engine
