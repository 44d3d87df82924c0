#pragma once

#include "foundation/singletons/cached_component.h"

namespace Qor::Legacy::WidgetExtensions::UI {

// Draws the particle renderers of its object (and below it) in front of the toolkit panel
// that holds them: the panel's sorting layer, its order plus `offset`.
class WidgetParticleSystem : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    bool includeChildren = true;
    int offset = 1;

    // Nothing without a panel in the parents.
    void UpdateSortingOrder();

    void Awake() override;
    void OnTransformParentChanged() override;
};

} // namespace Qor::Legacy::WidgetExtensions::UI
