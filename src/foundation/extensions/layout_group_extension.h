#pragma once

#include "engine/core/scene_object.h"
#include "engine/ui/layout_group.h"
#include "foundation/pools/scene_object_pool.h"

namespace Qor::Extensions {

class LayoutGroupExtension {
public:
    // Hands the scene object of every T on the group's object and below back to its pool
    // (inactive ones too when asked), for lists that are filled again from the pool.
    template <class T>
    static void ClearItems(const Engine::LayoutGroup* group, bool includeInactive)
    {
        for (T* item : group->sceneObject()->template GetComponentsInChildren<T>(includeInactive))
            SceneObjectPool::ReturnToPool(item->sceneObject());
    }
};

} // namespace Qor::Extensions
