/*
 * Builds the tween that drives an image's fill amount to its end value.
 */
#include "ui/framework/window/transition/image_fill_amount_transition.h"

#include "engine/tween/tween_properties.h"
#include "engine/ui/image.h"

namespace Qor::UI::Canvas::Transitions {

std::shared_ptr<Engine::Tween> ImageFillAmountTransition::CreateTween()
{
    Engine::Image* target = image.Get(*this, "ImageFillAmountTransition", "canvas image");
    // With no image the tween targets the transition and carries no property, so it still lasts
    // its time.
    if (!target)
        return Engine::Tween::Create(this, time, CreateConfig());
    auto tween = Engine::Tween::Create(target, time, CreateConfig());
    tween->Add(Engine::TweenProperties::Named<float>("fillAmount", fillAmount));
    return tween;
}

} // namespace Qor::UI::Canvas::Transitions
