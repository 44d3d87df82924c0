#pragma once

#include "foundation/singletons/component_singleton.h"

namespace Qor::UI::Canvas {

// Where dragged canvas items are drawn while dragged: under this object, above the rest.
class DragDropRoot : public Qor::WeakComponentSingleton<DragDropRoot> {
    RTTR_ENABLE(Qor::CachedComponent)
};

} // namespace Qor::UI::Canvas
