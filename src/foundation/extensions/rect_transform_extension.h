#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/rect_transform.h"

#include <optional>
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

    // Where the screen point's line of sight, through the camera that draws the nearest canvas
    // on or above the rect transform, meets the rect transform's plane. The zero vector when
    // there is no canvas or the line misses the plane.
    static Engine::Vector3 ScreenPointToWorldPoint(const Engine::RectTransform* rectTransform,
                                                   const Engine::Vector2& screenPoint);
    // The viewport point made a screen point by the camera that renders the rect transform's
    // layer, then as ScreenPointToWorldPoint. None when no camera renders the layer.
    static std::optional<Engine::Vector3> ViewportPointToWorldPoint(const Engine::RectTransform* rectTransform,
                                                                    const Engine::Vector2& viewportPoint);
    // From the first world corner (bottom left) to the third (top right). Under rotation the
    // corners keep their own order, so width and height may come out negative.
    static Engine::Rect GetWorldRect(const Engine::RectTransform* rectTransform);
};

} // namespace Qor::Extensions
