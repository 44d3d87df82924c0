/*
 * Builds the tween that fades a canvas group to `alpha`.
 */
#include "ui/framework/window/transition/canvas_group_alpha_transition.h"

#include "engine/tween/tween_properties.h"
#include "engine/ui/canvas_group.h"

namespace Qor::UI::Canvas::Transitions {

std::shared_ptr<Engine::Tween> CanvasGroupAlphaTransition::CreateTween()
{
    Engine::CanvasGroup* group = canvasGroup.Get(*this, "CanvasGroupAlphaTransition", "canvas group");
    // Without a group, an empty tween still lasts `time`, so the completion comes as usual.
    if (!group)
        return Engine::Tween::Create(this, time, CreateConfig());
    // The tween's target is the group, because "alpha" names a property of it.
    auto tween = Engine::Tween::Create(group, time, CreateConfig());
    tween->Add(Engine::TweenProperties::Named<float>("alpha", alpha));
    return tween;
}

} // namespace Qor::UI::Canvas::Transitions
