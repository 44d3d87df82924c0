/*
 * Takes a snapshot of widget colours on waking and writes it back on return to the pool; widgets
 * added after waking are not covered.
 */
#include "ui/framework/widgets/ui/pool_widget.h"

#include "engine/core/scene_object.h"
#include "engine/ui/widgets/widget.h"

namespace Qor::Legacy::WidgetExtensions::UI {

void PoolWidget::Awake()
{
    CachedComponent::Awake();
    colors.clear();
    for (Engine::Widgets::Widget* widget : cachedSceneObject()->GetComponentsInChildren<Engine::Widgets::Widget>(true))
        colors.emplace_back(widget, widget->color());
}

void PoolWidget::OnReturnedToPool()
{
    // A widget destroyed since the snapshot has an empty handle and is skipped.
    for (const auto& [widget, color] : colors)
        if (Engine::Widgets::Widget* alive = widget.Get())
            alive->SetColor(color);
}

} // namespace Qor::Legacy::WidgetExtensions::UI
