#pragma once

namespace Engine {

class Object;

// One value a tween drives on its target.
class TweenProperty {
public:
    virtual ~TweenProperty() = default;

    // Resolves the value on the tween's target, once. False, after logging why, when the
    // target has no such value: the property then stays out of the tween.
    virtual bool Bind(Object& target) = 0;
    // Reads the start values from the target (and works out relative ends from them).
    // With `from`, the tween runs from the end values to the values read.
    virtual void ReadStart(bool from) = 0;
    // Shows the point of the tween at `progress` (0..1 of the iteration) with the eased
    // value `eased` of it, which Back and Elastic eases take outside 0..1.
    virtual void Apply(float progress, float eased) = 0;
};

} // namespace Engine
