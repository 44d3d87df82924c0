/*
 * Copies layout between rect transforms, lists active children, and converts between screen,
 * viewport and world positions. A viewport point is first turned into screen pixels and then takes
 * the same path as a screen point.
 */
#include "foundation/extensions/rect_transform_extension.h"

#include "engine/core/scene_object.h"
#include "engine/rendering/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"
#include "foundation/utilities/camera_utility.h"

namespace Qor::Extensions {

void RectTransformExtension::ApplyFrom(Engine::RectTransform* rectTransform, const Engine::RectTransform* other)
{
    rectTransform->SetAnchoredPosition3D(other->anchoredPosition3D());
    rectTransform->SetAnchorMax(other->anchorMax());
    rectTransform->SetAnchorMin(other->anchorMin());
    rectTransform->SetOffsetMax(other->offsetMax());
    rectTransform->SetOffsetMin(other->offsetMin());
    rectTransform->SetPivot(other->pivot());
    rectTransform->SetSizeDelta(other->sizeDelta());
}

void RectTransformExtension::GetActivateChilds(const Engine::RectTransform* rectTransform,
                                               std::vector<Engine::RectTransform*>& list)
{
    // Being active in the hierarchy depends on the ancestors too, so under an inactive parent
    // nothing is appended, even if the children's own switches are on.
    for (Engine::SceneObject* child : rectTransform->sceneObject()->children())
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(child->transform()); rect && child->activeInHierarchy())
            list.push_back(rect);
}

Engine::Vector3 RectTransformExtension::ScreenPointToWorldPoint(const Engine::RectTransform* rectTransform,
                                                                const Engine::Vector2& screenPoint)
{
    const Engine::Canvas* canvas = Engine::Canvas::FindNearest(rectTransform->sceneObject());
    if (!canvas)
        return Engine::Vector3::zero;
    // A miss leaves the zero vector in the answer.
    Engine::Vector3 world = Engine::Vector3::zero;
    Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rectTransform, screenPoint,
                                                                     canvas->drawingCamera(), world);
    return world;
}

std::optional<Engine::Vector3> RectTransformExtension::ViewportPointToWorldPoint(
    const Engine::RectTransform* rectTransform, const Engine::Vector2& viewportPoint)
{
    // This camera only turns the viewport point into pixels. The line of sight is then cast
    // through the canvas's drawing camera, and a missing canvas gives the zero vector, not
    // nullopt.
    const Engine::Camera* camera = Utilities::CameraUtility::FindCameraForLayer(rectTransform->sceneObject()->layer());
    if (!camera)
        return std::nullopt;
    // With a pixel rectangle starting at x = 100 and 800 wide, viewport x 0.5 becomes screen x
    // 500.
    const Engine::Rect pixels = camera->pixelRect();
    return ScreenPointToWorldPoint(rectTransform, {pixels.x + viewportPoint.x * pixels.width,
                                                   pixels.y + viewportPoint.y * pixels.height});
}

Engine::Rect RectTransformExtension::GetWorldRect(const Engine::RectTransform* rectTransform)
{
    const auto corners = rectTransform->GetWorldCorners();
    // Corners (1, 1) and (4, 3) give x 1, y 1, width 3, height 2. Turned by 180 degrees about its
    // center, the same rectangle gives x 4, y 3, width -3, height -2.
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

} // namespace Qor::Extensions
