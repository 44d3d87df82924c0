#pragma once

#include "foundation/singletons/cached_component.h"

namespace Qor::UI::Canvas {

// Leaves the particles to their own renderers but draws them with the nearest canvas: its
// renderers (those below it too, inactive ones included, with includeChildren) take the
// canvas's sorting layer and an order `offset` above the canvas's, at wake and whenever the
// object gets a new parent. Without a canvas above it nothing changes.
class UIParticleSystem : public CachedComponent {
    RTTR_ENABLE(CachedComponent)
public:
    bool includeChildren = true;
    int offset = 1;

    void UpdateSortingOrder();

    void Awake() override;
    void OnTransformParentChanged() override;
};

} // namespace Qor::UI::Canvas
