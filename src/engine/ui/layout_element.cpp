/*
 * Marks the element's rect transform for a layout rebuild.
 */
#include "engine/ui/layout_element.h"

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void LayoutElement::SetDirty()
{
    // Awoken rather than enabled is tested, so that OnDisable can still mark the layout.
    if (hasAwoken())
        LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

} // namespace Engine
