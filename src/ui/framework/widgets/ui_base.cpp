/*
 * Looks after the one root handle that all elements share and each element's own list of
 * transitions.
 */
#include "ui/framework/widgets/ui_base.h"

#include "engine/core/scene_object.h"
#include "engine/ui/widgets/ui_root.h"
#include "ui/framework/window/transition/abstract_transition.h"

namespace Qor::Legacy::WidgetExtensions::UI {

Engine::Widgets::UiRoot* UIBase::Root()
{
    return s_root.Get();
}

void UIBase::SetRoot(Engine::Widgets::UiRoot* root)
{
    s_root = root;
}

void UIBase::Awake()
{
    CachedComponent::Awake();
    FindRoot();
}

void UIBase::OnEnable()
{
    CachedComponent::OnEnable();
    // The root may have been missing at wake or destroyed since, so each enable tries again,
    // before DoReset so that overrides can use it.
    FindRoot();
    DoReset();
}

const Qor::UI::Transition::TransitionList& UIBase::Transitions()
{
    // Once something has been found the list is final, and transitions added later are not picked
    // up.
    if (transitions.empty())
        for (Qor::UI::Transition::AbstractTransition* transition :
             sceneObject()->GetComponentsInChildren<Qor::UI::Transition::AbstractTransition>(true))
            transitions.emplace_back(transition);
    return transitions;
}

void UIBase::FindRoot()
{
    // A live root is kept even if this element sits below another one.
    if (!s_root)
        s_root = sceneObject()->GetComponentInParent<Engine::Widgets::UiRoot>();
}

} // namespace Qor::Legacy::WidgetExtensions::UI
