/*
 * Finds which object a screen point hits by ranking collider hits camera by camera, and passes the
 * pointer state queries on to the current runtime's dispatcher. The dispatcher calls back in here
 * at each step: it takes the camera list, fits each camera to its root, then casts rays. No
 * pointer state is kept in the component, so the static calls give the same answer whichever UI
 * camera is involved.
 */
#include "engine/ui/widgets/ui_camera.h"
#include "engine/ui/widgets/ui_root.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/camera_rays.h"
#include "engine/ui/widgets/ui_pointer_dispatcher.h"
#include "engine/ui/widgets/widget.h"

#include <utility>

namespace Engine::Widgets {

namespace {

// How far in front a hit lies: a collider with a widget (its own or an ancestor's) before one
// without, then the higher widget depth.
std::pair<bool, int> HitRank(const SceneObject& object)
{
    // Pairs compare by the flag first, so a widget at depth -5, {true, -5}, still beats a bare
    // collider, {false, 0}.
    if (const Widget* widget = object.GetComponentInParent<Widget>())
        return {true, widget->depth()};
    return {false, 0};
}

} // namespace

Camera* UiCamera::camera() const { return sceneObject()->GetComponent<Camera>(); }

int UiCamera::hitMask() const
{
    const Camera* own = camera();
    // A layer has to be in both masks: culling 0b0110 with receiver 0b0011 leaves 0b0010. A mask
    // of 0 selects no layer.
    return own ? (own->cullingMask & eventReceiverMask) : 0;
}

std::vector<UiCamera*> UiCamera::list()
{
    // The camera drawn last is in front.
    const std::vector<Camera*> cameras = Camera::allCameras();
    std::vector<UiCamera*> out;
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
        for (UiCamera* ui : (*it)->sceneObject()->GetComponents<UiCamera>())
            if (ui->isActiveAndEnabled() && !ui->IsDestroyRequested())
                out.push_back(ui);
    return out;
}

UiCamera* UiCamera::FindCameraForLayer(int layer)
{
    // In drawing order, as the engine's own camera lookup for a layer.
    const int bit = 1 << (layer & 31);
    for (Camera* camera : Camera::allCameras()) {
        if ((camera->cullingMask & bit) == 0)
            continue;
        // A camera that draws the layer but has no enabled UI camera does not end the search; the
        // next camera is tried.
        for (UiCamera* ui : camera->sceneObject()->GetComponents<UiCamera>())
            if (ui->isActiveAndEnabled() && !ui->IsDestroyRequested())
                return ui;
    }
    return nullptr;
}

SceneObject* UiCamera::Raycast(const Vector2& screenPosition)
{
    for (const UiCamera* ui : list()) {
        const Camera* view = ui->camera();
        // With split screens, a camera takes only the points inside its own part of the screen.
        if (!view || !view->pixelRect().Contains(screenPosition))
            continue;
        const Ray ray = ScreenPointToRay(*view, Vector3{screenPosition.x, screenPosition.y, 0.0f});
        // The ray is as long as the clip planes are apart: near 1 and far 1000 give 999.
        const float reach = view->farClipPlane - view->nearClipPlane;
        SceneObject* best = nullptr;
        std::pair<bool, int> bestRank;
        // Nearest first, so among equal ranks the first one stays.
        for (const RaycastHit& hit : Physics::RaycastAll(ray, reach, ui->hitMask())) {
            SceneObject* object = hit.collider ? hit.collider->sceneObject() : nullptr;
            if (!object)
                continue;
            const std::pair<bool, int> rank = HitRank(*object);
            if (!best || rank > bestRank) {
                best = object;
                bestRank = rank;
            }
        }
        // Any hit ends the search, so even a collider without a widget under the front camera
        // hides the widgets of the cameras behind it.
        if (best)
            return best;
    }
    return nullptr;
}

SceneObject* UiCamera::hoveredObject() { return UiPointerDispatcher::Current().hovered(); }
SceneObject* UiCamera::pressedObject() { return UiPointerDispatcher::Current().pressed(); }
SceneObject* UiCamera::selectedObject() { return UiPointerDispatcher::Current().selected(); }
void UiCamera::SetSelectedObject(SceneObject* object) { UiPointerDispatcher::Current().Select(object); }
SceneObject* UiCamera::fallThrough() { return UiPointerDispatcher::Current().fallThrough(); }
void UiCamera::SetFallThrough(SceneObject* object) { UiPointerDispatcher::Current().SetFallThrough(object); }
Vector2 UiCamera::lastEventPosition() { return UiPointerDispatcher::Current().lastEventPosition(); }
ControlScheme UiCamera::currentScheme() { return UiPointerDispatcher::Current().scheme(); }
void UiCamera::SetCurrentScheme(ControlScheme scheme) { UiPointerDispatcher::Current().SetScheme(scheme); }
bool UiCamera::isDragging() { return UiPointerDispatcher::Current().dragging(); }

void UiCamera::FitToRoot()
{
    Camera* view = camera();
    // A perspective camera has no orthographic size to fit, so it is left as it is.
    if (!view || !view->orthographic)
        return;
    if (const UiRoot* root = sceneObject()->GetComponentInParent<UiRoot>())
        view->orthographicSize = root->orthographicSize();
}

void UiCamera::Awake()
{
    // Only warns: the calls that need the camera test for null themselves, FitToRoot below
    // included.
    if (!camera())
        Log::Warning("UiCamera '" + name() + "' has no camera on its object; it hit-tests nothing", this);
    FitToRoot();
}

// The call is made for its side effect: the first use constructs the dispatcher, whose constructor
// adds the phase hook. Later calls just look it up.
void UiCamera::OnEnable() { UiPointerDispatcher::Current(); }

} // namespace Engine::Widgets
