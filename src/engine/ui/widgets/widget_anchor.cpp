/*
 * Each update turns a point of the camera's view into world coordinates and moves the object there
 * in x and y. The camera comes from the uiCamera handle or, while that is empty, from a lookup by
 * the object's layer, tried in Awake and again on each update until it succeeds. Two opposite
 * corners of the view are projected at the object's depth, and the side's fraction plus the
 * offsets picks the place between them.
 */
#include "engine/ui/widgets/widget_anchor.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/camera_rays.h"
#include "engine/ui/widgets/ui_camera.h"

#include <array>

namespace Engine::Widgets {

namespace {

// Where the side lies across the view, 0..1 from the lower left corner.
Vector2 SideFraction(WidgetAnchorSide side)
{
    // The order follows the enumerators of WidgetAnchorSide, because the value is the index;
    // reordering one means reordering the other.
    static constexpr std::array<Vector2, 9> fractions{{{0.0f, 0.0f},
                                                       {0.0f, 0.5f},
                                                       {0.0f, 1.0f},
                                                       {0.5f, 1.0f},
                                                       {1.0f, 1.0f},
                                                       {1.0f, 0.5f},
                                                       {1.0f, 0.0f},
                                                       {0.5f, 0.0f},
                                                       {0.5f, 0.5f}}};
    const auto index = static_cast<std::size_t>(side);
    // A value outside the enum gets the centre, the last entry; a negative one wraps to a huge
    // index and ends there too.
    return index < fractions.size() ? fractions[index] : fractions.back();
}

} // namespace

bool WidgetAnchor::FindCamera()
{
    if (uiCamera)
        return true;
    if (UiCamera* found = UiCamera::FindCameraForLayer(sceneObject()->layer()))
        uiCamera = Handle<Camera>(found->camera());
    return static_cast<bool>(uiCamera);
}

// The UI camera may wake after the anchor; the update looks again.
void WidgetAnchor::Awake() { FindCamera(); }

void WidgetAnchor::Update() { UpdateAnchor(); }

void WidgetAnchor::UpdateAnchor()
{
    if (!FindCamera()) {
        if (!warned_)
            Log::Warning("WidgetAnchor '" + name() + "' finds no UI camera for its layer; it stays where it is", this);
        warned_ = true;
        return;
    }
    const Camera* camera = uiCamera.Get();
    Transform* t = transform();
    // The view's corners at the object's distance in front of the camera.
    const float depth = camera->WorldToScreenPoint(t->position()).z;
    const Rect pixels = camera->pixelRect();
    const Vector3 low = ScreenToWorldPoint(*camera, Vector3{pixels.x, pixels.y, depth});
    const Vector3 high = ScreenToWorldPoint(*camera, Vector3{pixels.x + pixels.width, pixels.y + pixels.height, depth});
    const Vector2 fraction = SideFraction(side) + relativeOffset;
    const Vector3 current = t->position();
    // With corners at x -4 and 4, the Right side (1) and a relativeOffset.x of -0.25 give the
    // fraction 0.75, so x is -4 + 8 * 0.75 = 2 before pixelOffset.x is added. The unclamped form
    // lets an offset place the object outside the view.
    const Vector3 next{Mathf::LerpUnclamped(low.x, high.x, fraction.x) + pixelOffset.x,
                       Mathf::LerpUnclamped(low.y, high.y, fraction.y) + pixelOffset.y, current.z};
    // An object already in place is not written to, so a resting anchor does not touch its
    // transform every frame.
    if (next != current)
        t->SetPosition(next);
}

} // namespace Engine::Widgets
