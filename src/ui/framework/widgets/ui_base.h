#pragma once

#include "engine/core/object.h"
#include "foundation/singletons/cached_component.h"
#include "ui/framework/widgets/iui_base.h"

namespace Engine::Widgets {
class UiRoot;
} // namespace Engine::Widgets

namespace Qor::Legacy::WidgetExtensions::UI {

// The base of the framework's widget-side UI elements. Every element shares one UI root,
// found by the first element that wakes below one, and collects its own transitions on
// first use.
class UIBase : public CachedComponent, public IUIBase {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // The shared UI root; null until an element has woken below one (or a caller set it),
    // and again once that root is destroyed.
    static Engine::Widgets::UiRoot* Root();
    static void SetRoot(Engine::Widgets::UiRoot* root);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override {}
    void DoReset() override {}

    // Every transition on the element's object and below it, inactive ones included. An
    // element without transitions searches again on every call, so transitions added later
    // are found.
    const Qor::UI::Transition::TransitionList& Transitions() override;

private:
    void FindRoot();

    static inline Engine::Handle<Engine::Widgets::UiRoot> s_root;
    Qor::UI::Transition::TransitionList transitions;
};

} // namespace Qor::Legacy::WidgetExtensions::UI
