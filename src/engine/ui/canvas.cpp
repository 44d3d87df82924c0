/*
 * Works out which canvas governs another, and fits a root canvas to the screen or to its camera's
 * view. The canvas chain is not cached: each query walks the scene parents again and sees enabled
 * canvases only, so the answers follow enabling and reparenting. LayOutRoot relies on that walk to
 * tell a root from a nested canvas.
 */
#include "engine/ui/canvas.h"

#include "engine/core/scene_object.h"
#include "engine/core/sorting_layers.h"
#include "engine/math/mathf.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas_render_phase.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace Engine {
namespace {

Canvas* EnabledCanvasOn(const SceneObject& object)
{
    for (Canvas* canvas : object.GetComponents<Canvas>())
        if (canvas->isActiveAndEnabled() && !canvas->IsDestroyRequested())
            return canvas;
    return nullptr;
}

} // namespace

Canvas* Canvas::FindNearest(const SceneObject* object)
{
    for (const SceneObject* o = object; o; o = o->parent())
        if (Canvas* canvas = EnabledCanvasOn(*o))
            return canvas;
    return nullptr;
}

Canvas* Canvas::parentCanvas() const
{
    const SceneObject* owner = sceneObject();
    // The search starts at the parent object, or the canvas would find itself.
    return owner ? FindNearest(owner->parent()) : nullptr;
}

Canvas* Canvas::rootCanvas() const
{
    auto* top = const_cast<Canvas*>(this);
    while (Canvas* above = top->parentCanvas())
        top = above;
    return top;
}

Camera* Canvas::drawingCamera() const
{
    const Canvas* root = rootCanvas();
    // Only the root's mode and camera count; those set on a nested canvas are ignored.
    return root->renderMode == RenderMode::ScreenSpaceCamera ? root->worldCamera.Get() : nullptr;
}

const Canvas* Canvas::sortingCanvas() const
{
    const Canvas* canvas = this;
    // Climbs to the first canvas that overrides the sorting, or stops at the root if none does.
    while (!canvas->overrideSorting)
        if (const Canvas* above = canvas->parentCanvas())
            canvas = above;
        else
            break;
    return canvas;
}

int Canvas::sortingLayerValue() const { return SortingLayers::ValueForDrawing(sortingLayerName, this); }

void Canvas::Awake()
{
    // A canvas lays out rect transforms, its own first.
    if (SceneObject* owner = sceneObject(); owner && !dynamic_cast<RectTransform*>(owner->transform()))
        owner->AddComponent<RectTransform>();
}

void Canvas::OnEnable()
{
    CanvasRenderPhase::Register(this);
    LayOutRoot();
}

void Canvas::OnDisable()
{
    tracker_.Clear();
    CanvasRenderPhase::Unregister(this);
}

void Canvas::OnTransformParentChanged()
{
    if (isActiveAndEnabled())
        LayOutRoot();
}

void Canvas::LayOutRoot()
{
    // Cleared before the root test, so a canvas that has become nested lets go of its rect
    // transform.
    tracker_.Clear();
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect || !isActiveAndEnabled() || !isRootCanvas())
        return;
    tracker_.Add(this, rect, DrivenTransformProperties::All);
    rect->SetAnchorMin(Vector2::zero);
    rect->SetAnchorMax(Vector2::zero);
    rect->SetPivot({0.5f, 0.5f});

    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    float scale = 1.0f;
    Vector2 size{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (const Camera* camera = drawingCamera()) {
        const Rect pixels = camera->pixelRect();
        size = pixels.size();
        // The height of the view in world units. In perspective, a 90 degree field of view at
        // distance 100 sees 200 units; over 400 pixels that makes a scale of 0.5.
        const float viewHeight = camera->orthographic
                                     ? 2.0f * camera->orthographicSize
                                     : 2.0f * planeDistance * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
        scale = pixels.height > 0.0f ? viewHeight / pixels.height : 1.0f;
        const Transform* eye = camera->transform();
        rotation = eye->rotation();
        position = eye->position() + eye->forward() * planeDistance;
    } else {
        // The pivot is the centre, so half the size puts the lower left corner at the origin: a
        // 1920 by 1080 screen gives (960, 540).
        position = {size.x * 0.5f, size.y * 0.5f, 0.0f};
    }
    rect->SetSizeDelta(size);
    const Transform* parent = rect->parent();
    const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one;
    // Cancels the parent's scale: a wanted 0.5 under a parent scale of 2 becomes a local 0.25. An
    // axis the parent scales to 0 takes the scale undivided.
    auto divided = [scale](float by) { return by == 0.0f ? scale : scale / by; };
    rect->SetLocalScale({divided(parentScale.x), divided(parentScale.y), divided(parentScale.z)});
    rect->SetRotation(rotation);
    rect->SetPosition(position);
}

} // namespace Engine
