#include "engine/ui/graphic_raycaster.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

#include <algorithm>

namespace Engine {
namespace {

struct RaycasterList {
    std::vector<Handle<GraphicRaycaster>> enabled;
};

std::vector<Handle<GraphicRaycaster>>& Enabled() { return Runtime::Current().Service<RaycasterList>().enabled; }

// Whether the groups on the object and above it let ray casts reach it.
bool GroupsLetThrough(const SceneObject& object)
{
    for (const SceneObject* o = &object; o; o = o->parent())
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled() || group->IsDestroyRequested())
                continue;
            if (!group->blocksRaycasts())
                return false;
            if (group->ignoreParentGroups())
                return true;
        }
    return true;
}

// Whether the graphic's object belongs to the ray caster on `top`: no disabled canvas hides
// it and no nested canvas with a ray caster of its own takes it.
bool BelongsTo(const SceneObject& object, const SceneObject& top)
{
    for (const SceneObject* o = &object; o && o != &top; o = o->parent())
        for (const Canvas* canvas : o->GetComponents<Canvas>()) {
            if (!canvas->enabled() || canvas->IsDestroyRequested())
                return false;
            for (const GraphicRaycaster* other : o->GetComponents<GraphicRaycaster>())
                if (other->isActiveAndEnabled())
                    return false;
        }
    return true;
}

} // namespace

Canvas* GraphicRaycaster::canvas() const
{
    const SceneObject* owner = sceneObject();
    return owner ? owner->GetComponent<Canvas>() : nullptr;
}

Camera* GraphicRaycaster::eventCamera() const
{
    const Canvas* own = canvas();
    return own ? own->drawingCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const
{
    Canvas* own = canvas();
    if (!isActiveAndEnabled() || !own || !own->isActiveAndEnabled() || own->IsDestroyRequested())
        return;
    Camera* camera = own->drawingCamera();
    int cameraPlace = -1;
    if (camera) {
        const std::vector<Camera*> cameras = Camera::allCameras();
        const auto found = std::find(cameras.begin(), cameras.end(), camera);
        if (found == cameras.end())
            return; // a canvas its camera does not draw shows nothing to hit
        cameraPlace = static_cast<int>(found - cameras.begin());
    }
    const SceneObject& top = *sceneObject();
    const Vector2 point = eventData.position;
    int depth = 0;
    top.VisitDepthFirst(false, [&](const SceneObject& object) {
        ++depth;
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->raycastTarget || graphic->IsDestroyRequested() || !graphic->Raycast(point, camera))
                continue;
            if (!BelongsTo(object, top) || !GroupsLetThrough(object))
                continue;
            RaycastResult hit;
            hit.sceneObject = Handle<SceneObject>(&object);
            hit.module = Handle<Component>(this);
            hit.camera = Handle<Camera>(camera);
            hit.screenPosition = point;
            if (const RectTransform* rect = graphic->rectTransform())
                RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, point, camera, hit.worldPosition);
            hit.cameraPlace = cameraPlace;
            const Canvas* sorting = graphic->canvas() ? graphic->canvas()->sortingCanvas() : own->sortingCanvas();
            hit.sortingLayer = sorting->sortingLayerValue();
            hit.sortingOrder = sorting->sortingOrder;
            hit.depth = depth;
            results.push_back(hit);
        }
        return true;
    });
}

bool GraphicRaycaster::IsOver(const RaycastResult& a, const RaycastResult& b)
{
    const bool aOverlay = a.cameraPlace < 0, bOverlay = b.cameraPlace < 0;
    if (aOverlay != bOverlay)
        return aOverlay;
    if (a.cameraPlace != b.cameraPlace)
        return a.cameraPlace > b.cameraPlace;
    if (a.sortingLayer != b.sortingLayer)
        return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder)
        return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
}

std::vector<GraphicRaycaster*> GraphicRaycaster::All()
{
    std::vector<GraphicRaycaster*> enabled;
    for (const Handle<GraphicRaycaster>& raycaster : Enabled())
        if (raycaster && !raycaster->IsDestroyRequested())
            enabled.push_back(raycaster.Get());
    return enabled;
}

void GraphicRaycaster::OnEnable() { Enabled().emplace_back(this); }

void GraphicRaycaster::OnDisable()
{
    std::erase_if(Enabled(), [this](const Handle<GraphicRaycaster>& raycaster) {
        return !raycaster || raycaster.Get() == this;
    });
}

} // namespace Engine
