/*
 * Works out the rectangle that a stretch component fits its own thing to, and decides when the
 * fitting happens. The engine callbacks test their own bit of applyFlag and call the derived
 * class's Apply, which asks GetTargetRect for the rectangle; that takes the raw one from
 * SourceRect, scales it and then pads it. Awake looks up the target, root and camera before its
 * own Apply, which needs them. SetWidgetContainer and SetStyle apply at once, whatever the flags
 * say.
 */
#include "ui/framework/widgets/stretching/abstract_stretch_component.h"

#include "engine/core/scene_object.h"
#include "engine/math/bounds.h"
#include "engine/rendering/screen.h"
#include "engine/ui/widgets/ui_camera.h"
#include "engine/ui/widgets/widget_bounds.h"

namespace Qor::Legacy::WidgetExtensions::UI::Stretching {

namespace {
// Drops the depth and uses the minimum corner as the rectangle's origin.
Engine::Rect FromBounds(const Engine::Bounds& bounds)
{
    const Engine::Vector3 min = bounds.min();
    const Engine::Vector3 size = bounds.size();
    return {min.x, min.y, size.x, size.y};
}
} // namespace

void AbstractStretchComponent::SetWidgetContainer(Engine::Widgets::Widget* widget)
{
    widgetContainer = widget;
    Apply();
}

void AbstractStretchComponent::SetStyle(StretchStyle value)
{
    style = value;
    Apply();
}

void AbstractStretchComponent::Awake()
{
    FindTargetBeforeWake();
    UIBase::Awake();
    FindTargetAfterWake();
    root = sceneObject()->GetComponentInParent<Engine::Widgets::UiRoot>();
    // A camera assigned beforehand is kept; otherwise the one for this object's layer is used, if
    // there is one.
    if (!uiCamera) {
        if (Engine::Widgets::UiCamera* found = Engine::Widgets::UiCamera::FindCameraForLayer(sceneObject()->layer()))
            uiCamera = found->camera();
    }
    if (ShouldApply(Wake))
        Apply();
}

void AbstractStretchComponent::OnEnable()
{
    UIBase::OnEnable();
    if (ShouldApply(Enable))
        Apply();
}

void AbstractStretchComponent::Update()
{
    if (ShouldApply(Frame))
        Apply();
}

void AbstractStretchComponent::LateUpdate()
{
    if (ShouldApply(LateFrame))
        Apply();
}

void AbstractStretchComponent::FixedUpdate()
{
    if (ShouldApply(PhysicsStep))
        Apply();
}

bool AbstractStretchComponent::GetTargetRect(Engine::Rect& rect, const Engine::Transform* relativeTo) const
{
    rect = {};
    const bool found = SourceRect(rect, relativeTo);
    // Scaling leaves x and y alone, and the padding is added unscaled: x 0 and width 100 with
    // relativeSize.x 0.5 and 10 of padding left and right give x -10 and width 70.
    rect.width *= relativeSize.x;
    rect.height *= relativeSize.y;
    rect.x -= paddingLeft;
    rect.y -= paddingBottom;
    rect.width += paddingLeft + paddingRight;
    rect.height += paddingTop + paddingBottom;
    return found;
}

// The first source set wins, so a panel hides a widget that is also set. The panel, renderer and
// camera branches ignore relativeTo.
bool AbstractStretchComponent::SourceRect(Engine::Rect& rect, const Engine::Transform* relativeTo) const
{
    const Engine::Widgets::UiRoot* uiRoot = root.Get();
    if (const Engine::Widgets::Panel* panel = panelContainer.Get()) {
        if (panel->clipping) {
            // The clip region holds centre and size: (10, 0, 200, 100) becomes x -90, y -50, width
            // 200, height 100.
            const Engine::Vector4 region = panel->finalClipRegion();
            rect = {region.x - region.z * 0.5f, region.y - region.w * 0.5f, region.z, region.w};
        } else {
            const float screenWidth = static_cast<float>(Engine::Screen::width());
            const float screenHeight = static_cast<float>(Engine::Screen::height());
            // Converts pixels to root units: active height 720 on a 2560 by 1440 screen gives half
            // 0.25, so a rectangle of 1280 by 720 centred on zero. Without a root it stays in
            // pixels.
            const float half = uiRoot ? static_cast<float>(uiRoot->activeHeight()) / screenHeight * 0.5f : 0.5f;
            rect = Engine::Rect::MinMaxRect(-half * screenWidth, -half * screenHeight, half * screenWidth,
                                            half * screenHeight);
        }
        return true;
    }
    if (const Engine::Widgets::Widget* widget = widgetContainer.Get()) {
        // In the space asked for: a widget stretched to it computes from its parent, since
        // measured from its own transform, which the stretch moves, every second
        // application would put it back.
        rect = FromBounds(Engine::Widgets::CalculateRelativeBounds(relativeTo ? *relativeTo : *transform(), *widget));
        return true;
    }
    if (const Engine::Transform* content = container.Get()) {
        rect = FromBounds(
            Engine::Widgets::CalculateRelativeWidgetBounds(relativeTo ? *relativeTo : *transform(), *content));
        return true;
    }
    if (const Engine::Renderer* renderer = rendererContainer.Get()) {
        const Engine::Bounds world = renderer->bounds();
        // The centre is converted as a point and the size as a vector, so this object's position
        // doesn't affect the size.
        rect = FromBounds(Engine::Bounds(transform()->InverseTransformPoint(world.center),
                                         transform()->InverseTransformVector(world.size())));
        return true;
    }
    if (const Engine::Camera* camera = uiCamera.Get()) {
        rect = camera->pixelRect();
        if (uiRoot) {
            // Scales the view to the root's active height and keeps its aspect: 1920 by 1080 at
            // active height 540 becomes 960 by 540. The height test also keeps zero out of the
            // division.
            if (uiRoot->pixelSizeAdjustment() != 1.0f && rect.height > 1.0f) {
                const float scale = static_cast<float>(uiRoot->activeHeight()) / rect.height;
                rect.width *= scale;
                rect.height *= scale;
            }
            // With a root the view is centred on the origin; without one the camera's pixel
            // position stays.
            rect.x = -rect.width * 0.5f;
            rect.y = -rect.height * 0.5f;
        }
        return true;
    }
    return false;
}

} // namespace Qor::Legacy::WidgetExtensions::UI::Stretching
