#pragma once

#include "engine/ui/rect_transform.h"

#include <vector>

namespace Qor::Extensions {

class RectTransformExtension {
public:
    RectTransformExtension() = delete;

    // Copies the layout rectangle of `other`: anchored position (with the local z),
    // anchors, pivot and size. The offsets follow from those.
    static void ApplyFrom(Engine::RectTransform* rectTransform, const Engine::RectTransform* other);
    // Appends every direct child that is a rect transform and active in the hierarchy, in
    // child-index order.
    static void GetActivateChilds(
        const Engine::RectTransform* rectTransform, std::vector<Engine::RectTransform*>& list);
};

} // namespace Qor::Extensions
