#pragma once

#include "engine/core/scene_object.h"
#include "engine/ui/widgets/widget_child_layout.h"
#include "foundation/pools/scene_object_pool.h"

namespace Qor::Legacy::WidgetExtensions::Extension {

// The operations the screens run on a container that may be a grid or a table (the
// toolkit's child layouts); on any other container, or none, they do nothing.
class WidgetContainerExtension {
public:
    WidgetContainerExtension() = delete;

    static void Reposition(Engine::Component* container);
    static void SetCustomSortMethod(Engine::Component* container, Engine::Widgets::WidgetChildComparison comparison);
    static void SetSorting(Engine::Component* container, Engine::Widgets::WidgetSorting sorting);
    // None for a container that is neither a grid nor a table.
    static Engine::Widgets::WidgetSorting GetSorting(const Engine::Component* container);

    // Returns to the pool the object of every T on the container's object and below it,
    // inactive ones only when asked.
    template <class T>
    static void ClearItems(Engine::Component* container, bool includeInactive)
    {
        if (!container)
            return;
        for (T* item : container->sceneObject()->GetComponentsInChildren<T>(includeInactive))
            SceneObjectPool::ReturnToPool(item->sceneObject());
    }
};

} // namespace Qor::Legacy::WidgetExtensions::Extension
