/*
 * Lets callers work on a container without knowing its concrete type. Each operation casts to the
 * shared layout base and acts only if the cast succeeds; casting a null pointer yields null, so an
 * absent container needs no check of its own.
 */
#include "ui/framework/widgets/extension/widget_container_extension.h"

namespace Qor::Legacy::WidgetExtensions::Extension {

using Engine::Widgets::WidgetChildLayout;

// Grids and tables share their layout base, which holds what these operations touch.
void WidgetContainerExtension::Reposition(Engine::Component* container)
{
    if (auto* layout = dynamic_cast<WidgetChildLayout*>(container))
        layout->Reposition();
}

void WidgetContainerExtension::SetCustomSortMethod(Engine::Component* container,
                                                   Engine::Widgets::WidgetChildComparison comparison)
{
    // The comparison is moved on only when there is a layout; otherwise it is dropped on return.
    if (auto* layout = dynamic_cast<WidgetChildLayout*>(container))
        layout->SetCustomSort(std::move(comparison));
}

void WidgetContainerExtension::SetSorting(Engine::Component* container, Engine::Widgets::WidgetSorting sorting)
{
    // Only stores the mode; no layout pass is started here.
    if (auto* layout = dynamic_cast<WidgetChildLayout*>(container))
        layout->sorting = sorting;
}

Engine::Widgets::WidgetSorting WidgetContainerExtension::GetSorting(const Engine::Component* container)
{
    const auto* layout = dynamic_cast<const WidgetChildLayout*>(container);
    return layout ? layout->sorting : Engine::Widgets::WidgetSorting::None;
}

} // namespace Qor::Legacy::WidgetExtensions::Extension
