#pragma once

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "foundation/singletons/cached_component.h"

#include <utility>
#include <vector>

namespace Engine::Widgets {
class Widget;
}

namespace Qor::Legacy::WidgetExtensions::UI {

// Gives a pooled UI object's widgets back their authored colours when the object returns to
// its pool, so a screen that faded or tinted a tile gets it back as authored.
class PoolWidget : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // Records the colour of every widget on the object and below it, inactive ones included.
    void Awake() override;
    void OnReturnedToPool();

private:
    std::vector<std::pair<Engine::Handle<Engine::Widgets::Widget>, Engine::Color>> colors;
};

} // namespace Qor::Legacy::WidgetExtensions::UI
