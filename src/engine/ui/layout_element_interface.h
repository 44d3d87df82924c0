#pragma once

namespace Engine {

// What a component tells the layouts about the size it wants along each axis: the least it
// takes, the size it prefers and its share of any space left over (flexible). A negative
// value says "no opinion": another element on the object with a value then decides. Of the
// elements on one object, those of the highest priority that have a value decide.
//
// The layout system asks for the horizontal input first, then sets the horizontal sizes,
// then asks for the vertical input (which may depend on the width now set), then sets the
// vertical sizes. A component whose sizes follow from its content (a group, a text)
// computes them in the two calculate steps.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;

    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;
};

} // namespace Engine
