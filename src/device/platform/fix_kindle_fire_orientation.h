#pragma once

#include "foundation/singletons/cached_component.h"

#include <array>
#include <string_view>

namespace Qor::Platform {

// Carries the tablet models whose orientation needed fixing; it has no behaviour.
class FixKindleFireOrientation : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    static constexpr std::array<std::string_view, 8> kindleModels{
        "Amazon KFTT",   "Amazon KFJWI",  "Amazon KFJWA",  "Amazon KFAPWA",
        "Amazon KFAPWI", "Amazon KFTHWA", "Amazon KFTHWI", "Amazon KFSOWI",
    };
};

} // namespace Qor::Platform
