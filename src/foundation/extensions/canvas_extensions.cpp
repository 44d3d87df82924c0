#include "foundation/extensions/canvas_extensions.h"

#include "engine/rendering/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Qor::Extensions {

std::optional<Engine::Vector2> CanvasExtensions::WorldToCanvas(const Engine::Canvas* canvas,
                                                               const Engine::Vector3& world,
                                                               const Engine::Camera* camera)
{
    if (!camera)
        camera = Engine::Camera::main();
    if (!camera)
        return std::nullopt;
    const Engine::Vector3 viewport = camera->WorldToViewportPoint(world);
    // A canvas adds a rect transform to its object when it wakes; before that it has no size.
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(canvas->transform());
    const Engine::Vector2 size = rect ? rect->sizeDelta() : Engine::Vector2::zero;
    return Engine::Vector2{viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f};
}

} // namespace Qor::Extensions
