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
#include <array>
#include <tuple>
#include <utility>

namespace Engine {
namespace {

struct RaycasterList {
    std::vector<Handle<GraphicRaycaster>> enabled;
};

std::vector<Handle<GraphicRaycaster>>& Enabled() { return Runtime::Current().Service<RaycasterList>().enabled; }

// Whether the groups on the object and above it let ray casts reach it. Objects without a
// group are passed over without listing their components.
bool GroupsLetThrough(const SceneObject& object)
{
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (!o->GetComponent<CanvasGroup>())
            continue;
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled() || group->IsDestroyRequested())
                continue;
            if (!group->blocksRaycasts())
                return false;
            if (group->ignoreParentGroups())
                return true;
        }
    }
    return true;
}

// The canvas the object draws in when it belongs to the ray caster on `top`: no disabled
// canvas hides it and no nested canvas with a ray caster of its own takes it. Null when it
// does not belong.
const Canvas* OwningCanvas(const SceneObject& object, const SceneObject& top, const Canvas& own)
{
    const Canvas* nearest = nullptr;
    for (const SceneObject* o = &object; o && o != &top; o = o->parent()) {
        if (!o->GetComponent<Canvas>())
            continue;
        for (const Canvas* canvas : o->GetComponents<Canvas>()) {
            if (!canvas->enabled() || canvas->IsDestroyRequested())
                return nullptr;
            if (!nearest)
                nearest = canvas;
        }
        for (const GraphicRaycaster* other : o->GetComponents<GraphicRaycaster>())
            if (other->isActiveAndEnabled())
                return nullptr;
    }
    return nearest ? nearest : &own;
}

// On an overlay the world is the screen in pixels: a point outside the bounds of the
// rectangle's corners cannot hit it, which spares the exact test for most graphics.
bool OverlayBoundsHold(const RectTransform& rect, const Vector2& point)
{
    const std::array<Vector3, 4> corners = rect.GetWorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    constexpr float slack = 1e-3f; // the exact test decides at the edges
    return point.x >= xMin - slack && point.x <= xMax + slack && point.y >= yMin - slack && point.y <= yMax + slack;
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
    // The sorting of each canvas met, looked up once per cast.
    std::vector<std::pair<const Canvas*, std::pair<int, int>>> sortings;
    auto sortingOf = [&sortings](const Canvas* canvas) {
        for (const auto& [known, sorting] : sortings)
            if (known == canvas)
                return sorting;
        const Canvas* sorting = canvas->sortingCanvas();
        sortings.emplace_back(canvas, std::pair{sorting->sortingLayerValue(), sorting->sortingOrder});
        return sortings.back().second;
    };
    static const rttr::type graphicType = rttr::type::get<Graphic>();
    int depth = 0;
    top.VisitDepthFirst(false, [&](const SceneObject& object) {
        ++depth;
        // One graphic per object: they would share its canvas renderer. Found by its reflected
        // type, which is read without a cast across the class tree (most objects hold none).
        auto* graphic = static_cast<Graphic*>(object.GetComponent(graphicType));
        if (!graphic || !graphic->raycastTarget || graphic->IsDestroyRequested() || !graphic->isActiveAndEnabled())
            return true;
        const RectTransform* rect = graphic->rectTransform();
        if (!rect || (!camera && !OverlayBoundsHold(*rect, point)) || !graphic->Raycast(point, camera))
            return true;
        const Canvas* drawnIn = OwningCanvas(object, top, *own);
        if (!drawnIn || !GroupsLetThrough(object))
            return true;
        RaycastResult hit;
        hit.sceneObject = Handle<SceneObject>(&object);
        hit.module = Handle<Component>(this);
        hit.camera = Handle<Camera>(camera);
        hit.screenPosition = point;
        RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, point, camera, hit.worldPosition);
        hit.cameraPlace = cameraPlace;
        std::tie(hit.sortingLayer, hit.sortingOrder) = sortingOf(drawnIn);
        hit.depth = depth;
        results.push_back(hit);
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
