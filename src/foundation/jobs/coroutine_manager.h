#pragma once

#include "foundation/singletons/component_singleton.h"

namespace Qor {

// The persistent hidden host ("_CoroutineManager") of every job's driver routine, so
// jobs do not depend on the object or the scene that started them.
class CoroutineManager : public AutoCreatedComponentSingleton<CoroutineManager> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    std::uint32_t HideFlags() const override { return Engine::HideInHierarchy | Engine::NotEditable; }
};

} // namespace Qor
