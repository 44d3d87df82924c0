#pragma once

#include "foundation/singletons/cached_component.h"

#include <string>

namespace Qor::Animation::Animator {

// Sets a float parameter of the animator on its own object to a fixed value when it wakes
// and every time it is enabled, so that copies of one walk cycle can start apart.
class CycleOffset : public Qor::CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    std::string offsetParameter;
    float offset = 0.0f;

    void Awake() override;
    void OnEnable() override;

private:
    void Apply();
};

} // namespace Qor::Animation::Animator
