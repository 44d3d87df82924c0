#pragma once

#include "engine/core/object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace Qor::UI::Canvas {

// A layout element that asks for the size of another rectangle: its preferred width or
// height is the target's size delta along that axis when the axis is switched on and the
// target is there, else its own authored value, which the setters write as usual.
class ParentLayoutElement : public Engine::LayoutElement {
    RTTR_ENABLE(Engine::LayoutElement)
public:
    bool screenHeight = false;
    bool screenWidth = false;
    Engine::Handle<Engine::RectTransform> target;

    float preferredWidth() const override;
    float preferredHeight() const override;
};

} // namespace Qor::UI::Canvas
