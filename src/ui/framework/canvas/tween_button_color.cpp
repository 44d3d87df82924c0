/*
 * Supplies the property and the target for a button's colour tween.
 */
#include "ui/framework/canvas/tween_button_color.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween_properties.h"
#include "engine/ui/graphic.h"

namespace Qor::UI::Canvas {

std::unique_ptr<Engine::TweenProperty> TweenButtonColor::CreateTweenProperty()
{
    return Engine::TweenProperties::Named<Engine::Color>("color", color);
}

Engine::Object* TweenButtonColor::GetTweenTarget()
{
    if (tweenTarget)
        return tweenTarget.Get();
    // Looked up on each call, so a graphic added later is still found.
    return cachedSceneObject()->GetComponent<Engine::Graphic>();
}

} // namespace Qor::UI::Canvas
