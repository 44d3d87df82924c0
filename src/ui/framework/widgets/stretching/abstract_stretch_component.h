#pragma once

#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/ui_root.h"
#include "engine/ui/widgets/widget.h"
#include "ui/framework/widgets/stretching/stretch_style.h"
#include "ui/framework/widgets/ui_base.h"

namespace Qor::Legacy::WidgetExtensions::UI::Stretching {

// Sizes one thing of its own object to a target rectangle on the screen: the first source
// set of a panel (its clip region, or the whole screen), a widget, the widgets below a
// transform, a renderer, or the UI camera's view; scaled by `relativeSize`, then padded.
// `applyFlag` says when: on wake, on enable, every frame, after every frame, on every
// physics step.
class AbstractStretchComponent : public UIBase {
    RTTR_ENABLE(UIBase)
public:
    enum ApplyType : int { Wake = 1, Enable = 2, Frame = 4, LateFrame = 8, PhysicsStep = 16 };

    Engine::Handle<Engine::Camera> uiCamera;
    Engine::Handle<Engine::Widgets::Widget> widgetContainer;
    Engine::Handle<Engine::Widgets::Panel> panelContainer;
    Engine::Handle<Engine::Transform> container;
    Engine::Handle<Engine::Renderer> rendererContainer;
    int applyFlag = Enable;
    StretchStyle style = StretchStyle::Both;
    Engine::Vector2 relativeSize{1.0f, 1.0f};
    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    Engine::Handle<Engine::Widgets::UiRoot> root;

    // Sizes the component's thing to the target rectangle; nothing without one.
    virtual void Apply() = 0;

    Engine::Camera* UICamera() const { return uiCamera.Get(); }
    void SetUICamera(Engine::Camera* camera) { uiCamera = camera; }
    Engine::Widgets::Widget* WidgetContainer() const { return widgetContainer.Get(); }
    void SetWidgetContainer(Engine::Widgets::Widget* widget);
    StretchStyle Style() const { return style; }
    void SetStyle(StretchStyle value);

    // Every flag of `type` is set in applyFlag.
    bool ShouldApply(int type) const { return (applyFlag & type) == type; }
    // The target rectangle (x, y its lower left) in this component's space, or in
    // `relativeTo`'s for a widget or the widgets below `container`; false when no source is
    // set, the scaled and padded empty rectangle then left in `rect`.
    bool GetTargetRect(Engine::Rect& rect, const Engine::Transform* relativeTo = nullptr) const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

protected:
    // Finds the component's own thing on its object, before the wake's base step; most
    // kinds do it here.
    virtual void FindTargetBeforeWake() {}
    // The same, after the base step, for the kind that does it then.
    virtual void FindTargetAfterWake() {}

private:
    bool SourceRect(Engine::Rect& rect, const Engine::Transform* relativeTo) const;
};

} // namespace Qor::Legacy::WidgetExtensions::UI::Stretching
