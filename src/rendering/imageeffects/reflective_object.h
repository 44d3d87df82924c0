#pragma once

#include "foundation/singletons/cached_component.h"

namespace Qor::Rendering {

// Marks its object as a reflective surface: while enabled, its transform is registered with
// the main camera's ReflectionFx.
class ReflectiveObject : public Qor::CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Qor::Rendering
