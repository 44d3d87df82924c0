/*
 * Builds the tween that drives a canvas graphic's colour, or a plain timed tween on the transition
 * itself when the object has no graphic.
 */
#include "ui/framework/window/transition/graphic_color_transition.h"

#include "engine/tween/tween_properties.h"
#include "engine/ui/graphic.h"

namespace Qor::UI::Canvas::Transitions {

std::shared_ptr<Engine::Tween> GraphicColorTransition::CreateTween()
{
    Engine::Graphic* target = graphic.Get(*this, "GraphicColorTransition", "canvas graphic");
    if (!target)
        return Engine::Tween::Create(this, time, CreateConfig());
    Engine::Color end = color;
    if (onlyAlpha) {
        // Starting from the current colour keeps r, g and b, so the tween changes nothing but a.
        end = target->color();
        end.a = alpha;
    }
    auto tween = Engine::Tween::Create(target, time, CreateConfig());
    tween->Add(Engine::TweenProperties::Named<Engine::Color>("color", end));
    return tween;
}

} // namespace Qor::UI::Canvas::Transitions
